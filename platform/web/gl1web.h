// The GL 1.x layer of the web edition, over Emscripten's fixed-function emulation on WebGL: what the emulation lacks
// (display lists, bitmaps at a raster position, the attribute stack for the list base, double-precision matrix
// reads, mipmaps built from BGR pictures, draws from client arrays) and what it gets wrong (a 1D texture enabled with
// no image, the hints).
// platform/gl.h routes these names here on the web; everything else goes to the emulation unchanged.
#pragma once
#include <GL/gl.h>

void Gl1Begin(GLenum mode);
void Gl1End();
void Gl1Vertex2i(GLint x, GLint y);
void Gl1Vertex3f(GLfloat x, GLfloat y, GLfloat z);
void Gl1TexCoord2f(GLfloat s, GLfloat t);
void Gl1Color3f(GLfloat red, GLfloat green, GLfloat blue);
void Gl1Normal3f(GLfloat x, GLfloat y, GLfloat z);
void Gl1Translated(GLdouble x, GLdouble y, GLdouble z);
void Gl1Translatef(GLfloat x, GLfloat y, GLfloat z);
GLuint Gl1GenLists(GLsizei range);
void Gl1DeleteLists(GLuint list, GLsizei range);
void Gl1NewList(GLuint list, GLenum mode);
void Gl1EndList();
void Gl1ListBase(GLuint base);
void Gl1CallLists(GLsizei n, GLenum type, const GLvoid* lists);
void Gl1RasterPos2f(GLfloat x, GLfloat y);
void Gl1Bitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,
               const GLubyte* bitmap);
void Gl1PushAttrib(GLbitfield mask);
void Gl1PopAttrib();
void Gl1GetDoublev(GLenum pname, GLdouble* params);
void Gl1GetIntegerv(GLenum pname, GLint* params);
void Gl1PixelStorei(GLenum pname, GLint param);
void Gl1Enable(GLenum capability);
void Gl1Disable(GLenum capability);
void Gl1Hint(GLenum target, GLenum mode);
void Gl1ShadeModel(GLenum mode);
void Gl1EnableClientState(GLenum array);
void Gl1DisableClientState(GLenum array);
void Gl1VertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer);
void Gl1ColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer);
void Gl1TexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer);
void Gl1DrawArrays(GLenum mode, GLint first, GLsizei count);
GLint Gl1Build2DMipmaps(GLenum target, GLint components, GLint width, GLint height, GLenum format, GLenum type,
                        const void* data);
// Forgets the lists and the state kept for a context that is going.
void ReleaseGLLayer();

#ifndef WG_GL1_LAYER_ITSELF
#define glBegin Gl1Begin
#define glEnd Gl1End
#define glVertex2i Gl1Vertex2i
#define glVertex3f Gl1Vertex3f
#define glTexCoord2f Gl1TexCoord2f
#define glColor3f Gl1Color3f
#define glNormal3f Gl1Normal3f
#define glTranslated Gl1Translated
#define glTranslatef Gl1Translatef
#define glGenLists Gl1GenLists
#define glDeleteLists Gl1DeleteLists
#define glNewList Gl1NewList
#define glEndList Gl1EndList
#define glListBase Gl1ListBase
#define glCallLists Gl1CallLists
#define glRasterPos2f Gl1RasterPos2f
#define glBitmap Gl1Bitmap
#define glPushAttrib Gl1PushAttrib
#define glPopAttrib Gl1PopAttrib
#define glGetDoublev Gl1GetDoublev
#define glGetIntegerv Gl1GetIntegerv
#define glPixelStorei Gl1PixelStorei
#define glEnable Gl1Enable
#define glDisable Gl1Disable
#define glHint Gl1Hint
#define glShadeModel Gl1ShadeModel
#define glEnableClientState Gl1EnableClientState
#define glDisableClientState Gl1DisableClientState
#define glVertexPointer Gl1VertexPointer
#define glColorPointer Gl1ColorPointer
#define glTexCoordPointer Gl1TexCoordPointer
#define glDrawArrays Gl1DrawArrays
#define gluBuild2DMipmaps Gl1Build2DMipmaps
#endif
