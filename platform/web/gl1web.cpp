// The GL 1.x layer of the web edition: display lists recorded here and replayed as calls, bitmaps drawn as
// scissored clears at a raster position this layer keeps, the list base on its own attribute stack, and mipmap
// chains built here from the pictures as the desktop's GLU builds them.
#define WG_GL1_LAYER_ITSELF
#include "platform/web/gl1web.h"

#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif
#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

namespace {

enum class Op { begin, end, vertex2, vertex3, texCoord, colour, normal, translate, bitmap };

struct Call {
  Op op;
  GLenum mode;
  float a[6];
  std::vector<GLubyte> bits;  // a bitmap's rows, bottom first, each padded to a whole byte
};

std::map<GLuint, std::vector<Call>> lists;
GLuint nextList = 1;
std::vector<Call>* recording = nullptr;  // the list being compiled; null when none is
GLuint listBase = 0;
std::vector<GLuint> savedListBases;  // glPushAttrib(GL_LIST_BIT)
GLint unpackAlignment = 4;
float currentColour[4] = {1, 1, 1, 1};

struct RasterPosition {
  bool valid;
  float x, y;  // window coordinates
  float colour[4];
};
RasterPosition raster{false, 0, 0, {1, 1, 1, 1}};

void Record(Call call) { recording->push_back(std::move(call)); }

void Multiply(const float* m, const float* v, float* out) {  // column-major matrix times a column vector
  for (int row = 0; row < 4; ++row)
    out[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * v[3];
}

// Draws the set bits of one bitmap as runs, each one pixel high, filled by a scissored clear in the raster colour.
void DrawBitmapNow(GLsizei width, GLsizei height, float xorig, float yorig, const GLubyte* bits) {
  // The bitmap's corner is the pixel the raster position falls in, as Mesa and the original driver place it.
  constexpr float epsilon = 0.0001f;
  const int left = int(std::floor(raster.x - xorig + epsilon)), bottom = int(std::floor(raster.y - yorig + epsilon));
  const int rowBytes = (width + 7) / 8;
  GLfloat clearColour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
  const GLboolean scissorWas = glIsEnabled(GL_SCISSOR_TEST);
  GLint scissorBox[4];
  glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(raster.colour[0], raster.colour[1], raster.colour[2], raster.colour[3]);
  for (int row = 0; row < height; ++row) {
    int column = 0;
    while (column < width) {
      const auto set = [&](int c) { return (bits[row * rowBytes + c / 8] & (0x80 >> (c % 8))) != 0; };
      if (!set(column)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < width && set(column)) ++column;
      glScissor(left + start, bottom + row, column - start, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
  }
  glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
  glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
  if (!scissorWas) glDisable(GL_SCISSOR_TEST);
}

void Replay(const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    switch (call.op) {
      case Op::begin: glBegin(call.mode); break;
      case Op::end: glEnd(); break;
      case Op::vertex2: glVertex2i(GLint(call.a[0]), GLint(call.a[1])); break;
      case Op::vertex3: glVertex3f(call.a[0], call.a[1], call.a[2]); break;
      case Op::texCoord: glTexCoord2f(call.a[0], call.a[1]); break;
      case Op::colour: Gl1Color3f(call.a[0], call.a[1], call.a[2]); break;
      case Op::normal: glNormal3f(call.a[0], call.a[1], call.a[2]); break;
      case Op::translate: glTranslatef(call.a[0], call.a[1], call.a[2]); break;
      case Op::bitmap:
        Gl1Bitmap(GLsizei(call.a[0]), GLsizei(call.a[1]), call.a[2], call.a[3], call.a[4], call.a[5],
                  call.bits.data());
        break;
    }
  }
}

// Halves a tightly packed picture as GLU does: 2x2 boxes rounded, or pairs where one side is already 1.
std::vector<GLubyte> Halve(const std::vector<GLubyte>& from, int width, int height, int components, int* newWidth,
                           int* newHeight) {
  const int w = width > 1 ? width / 2 : 1, h = height > 1 ? height / 2 : 1;
  std::vector<GLubyte> to(size_t(w) * size_t(h) * size_t(components));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < components; ++c) {
        const auto at = [&](int px, int py) { return int(from[(size_t(py) * size_t(width) + size_t(px)) * components + c]); };
        int value;
        if (width > 1 && height > 1)
          value = (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4;
        else if (width > 1)
          value = (at(2 * x, 0) + at(2 * x + 1, 0)) / 2;
        else
          value = (at(0, 2 * y) + at(0, 2 * y + 1)) / 2;
        to[(size_t(y) * size_t(w) + size_t(x)) * components + c] = GLubyte(value);
      }
  *newWidth = w;
  *newHeight = h;
  return to;
}

}  // namespace

void Gl1Begin(GLenum mode) {
  if (recording) return Record(Call{Op::begin, mode, {}, {}});
  glBegin(mode);
}
void Gl1End() {
  if (recording) return Record(Call{Op::end, 0, {}, {}});
  glEnd();
}
void Gl1Vertex2i(GLint x, GLint y) {
  if (recording) return Record(Call{Op::vertex2, 0, {float(x), float(y)}, {}});
  glVertex2i(x, y);
}
void Gl1Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  if (recording) return Record(Call{Op::vertex3, 0, {x, y, z}, {}});
  glVertex3f(x, y, z);
}
void Gl1TexCoord2f(GLfloat s, GLfloat t) {
  if (recording) return Record(Call{Op::texCoord, 0, {s, t}, {}});
  glTexCoord2f(s, t);
}
void Gl1Color3f(GLfloat red, GLfloat green, GLfloat blue) {
  if (recording) return Record(Call{Op::colour, 0, {red, green, blue}, {}});
  currentColour[0] = red;
  currentColour[1] = green;
  currentColour[2] = blue;
  currentColour[3] = 1.0f;
  glColor3f(red, green, blue);
}
// Lighting is never on, so a normal changes no pixel; and the emulation mistakes the layout of a glBegin batch
// that carries normals beside texture coordinates (the panorama's walls came out as a single stray triangle).
void Gl1Normal3f(GLfloat x, GLfloat y, GLfloat z) {
  if (recording) return Record(Call{Op::normal, 0, {x, y, z}, {}});
}
void Gl1Translated(GLdouble x, GLdouble y, GLdouble z) { Gl1Translatef(GLfloat(x), GLfloat(y), GLfloat(z)); }
void Gl1Translatef(GLfloat x, GLfloat y, GLfloat z) {
  if (recording) return Record(Call{Op::translate, 0, {x, y, z}, {}});
  glTranslatef(x, y, z);
}

GLuint Gl1GenLists(GLsizei range) {
  if (range <= 0) return 0;
  const GLuint first = nextList;
  nextList += GLuint(range);
  for (GLuint list = first; list < nextList; ++list) lists[list];  // named and empty until compiled
  return first;
}

void Gl1DeleteLists(GLuint list, GLsizei range) {
  for (GLsizei i = 0; i < range; ++i) lists.erase(list + GLuint(i));
}

void Gl1NewList(GLuint list, GLenum mode) {
  // Only compiling is used: the lists are made once and called while drawing.
  if (list == 0 || recording != nullptr || mode != GL_COMPILE) return;
  recording = &lists[list];
  recording->clear();
}

void Gl1EndList() { recording = nullptr; }

void Gl1ListBase(GLuint base) { listBase = base; }

void Gl1CallLists(GLsizei n, GLenum type, const GLvoid* names) {
  for (GLsizei i = 0; i < n; ++i) {
    GLuint offset = 0;
    switch (type) {
      case GL_BYTE: offset = GLuint(GLint(static_cast<const GLbyte*>(names)[i])); break;
      case GL_UNSIGNED_BYTE: offset = static_cast<const GLubyte*>(names)[i]; break;
      case GL_UNSIGNED_INT: offset = static_cast<const GLuint*>(names)[i]; break;
      default: return;
    }
    const auto found = lists.find(listBase + offset);
    if (found != lists.end()) Replay(found->second);
  }
}

void Gl1RasterPos2f(GLfloat x, GLfloat y) {
  float modelview[16], projection[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const float object[4] = {x, y, 0.0f, 1.0f};
  float eye[4], clip[4];
  Multiply(modelview, object, eye);
  Multiply(projection, eye, clip);
  const float w = clip[3];
  raster.valid = w > 0.0f && -w <= clip[0] && clip[0] <= w && -w <= clip[1] && clip[1] <= w && -w <= clip[2] &&
                 clip[2] <= w;
  if (!raster.valid) return;
  raster.x = float(viewport[0]) + (clip[0] / w + 1.0f) * 0.5f * float(viewport[2]);
  raster.y = float(viewport[1]) + (clip[1] / w + 1.0f) * 0.5f * float(viewport[3]);
  std::memcpy(raster.colour, currentColour, sizeof raster.colour);  // the colour is latched here
}

void Gl1Bitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,
               const GLubyte* bitmap) {
  if (recording) {
    // Kept with each row padded to a byte, whatever the unpack alignment was while compiling.
    const int rowBytes = (width + 7) / 8;
    const int stride = (rowBytes + unpackAlignment - 1) / unpackAlignment * unpackAlignment;
    Call call{Op::bitmap, 0, {float(width), float(height), xorig, yorig, xmove, ymove}, {}};
    call.bits.resize(size_t(rowBytes) * size_t(height));
    for (int row = 0; row < height && bitmap != nullptr; ++row)
      std::memcpy(&call.bits[size_t(row) * size_t(rowBytes)], bitmap + size_t(row) * size_t(stride), size_t(rowBytes));
    return Record(std::move(call));
  }
  if (!raster.valid) return;
  if (bitmap != nullptr && width > 0 && height > 0) DrawBitmapNow(width, height, xorig, yorig, bitmap);
  raster.x += xmove;
  raster.y += ymove;
}

// The attribute stack keeps the list base, the one attribute the program pushes. A mask that asks for more is a
// call this layer cannot honour: it says so on the console, and still pushes, so that the pops stay paired.
void Gl1PushAttrib(GLbitfield mask) {
  if ((mask & ~GLbitfield(GL_LIST_BIT)) != 0)
    std::fprintf(stderr, "gl1web: glPushAttrib(0x%x) saves the list base alone\n", unsigned(mask));
  savedListBases.push_back(listBase);
}

void Gl1PopAttrib() {
  if (savedListBases.empty()) return;
  listBase = savedListBases.back();
  savedListBases.pop_back();
}

// The two matrices, which the emulation keeps in single precision; anything else is refused on the console and
// leaves `params` as it was.
void Gl1GetDoublev(GLenum pname, GLdouble* params) {
  if (pname != GL_MODELVIEW_MATRIX && pname != GL_PROJECTION_MATRIX) {
    std::fprintf(stderr, "gl1web: glGetDoublev(0x%x) is not kept here; only the modelview and projection matrices\n",
                 unsigned(pname));
    return;
  }
  GLfloat values[16] = {};
  glGetFloatv(pname, values);
  for (int i = 0; i < 16; ++i) params[i] = values[i];
}

void Gl1GetIntegerv(GLenum pname, GLint* params) {
  if (pname == GL_LIST_BASE) {
    *params = GLint(listBase);
  } else if (pname == GL_UNPACK_ALIGNMENT) {
    *params = unpackAlignment;
  } else {
    glGetIntegerv(pname, params);
  }
}

void Gl1PixelStorei(GLenum pname, GLint param) {
  if (pname == GL_UNPACK_ALIGNMENT) unpackAlignment = param;
  glPixelStorei(pname, param);
}

// A 1D texture is only ever enabled with no image, which in GL 1.x draws untextured: it is kept from WebGL, where
// the emulation would sample the bound 2D texture instead.
void Gl1Enable(GLenum capability) {
  if (capability != GL_TEXTURE_1D) glEnable(capability);
}
void Gl1Disable(GLenum capability) {
  if (capability != GL_TEXTURE_1D) glDisable(capability);
}
// WebGL has no perspective-correction hint (it always corrects) and always shades smoothly.
void Gl1Hint(GLenum target, GLenum mode) {
  if (target != GL_PERSPECTIVE_CORRECTION_HINT) glHint(target, mode);
}
// Nothing is passed on: the emulation has no flat shading either, and the scene shades flat only primitives whose
// corners all carry one colour, which smooth shading draws alike.
void Gl1ShadeModel(GLenum) {}

namespace {

// The client arrays a draw reads: float positions, colours and texture coordinates, which is all the scene hands
// over.
struct ClientArray {
  bool enabled;
  GLint size;
  GLsizei stride;  // in bytes; 0 when tightly packed
  const GLfloat* pointer;
};
ClientArray vertexArray{};
ClientArray colorArray{};
ClientArray textureCoordArray{};

ClientArray* ClientArrayOf(GLenum array) {
  if (array == GL_VERTEX_ARRAY) return &vertexArray;
  if (array == GL_COLOR_ARRAY) return &colorArray;
  if (array == GL_TEXTURE_COORD_ARRAY) return &textureCoordArray;
  return nullptr;
}

// Where an array's elements are; arrays of anything but floats are left as they were (the scene hands none over).
void PointClientArray(ClientArray* array, GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  if (type == GL_FLOAT) *array = {array->enabled, size, stride, static_cast<const GLfloat*>(pointer)};
}

const GLfloat* ElementOf(const ClientArray& array, GLint index) {
  const GLsizei stride = array.stride != 0 ? array.stride : GLsizei(array.size * sizeof(GLfloat));
  return reinterpret_cast<const GLfloat*>(reinterpret_cast<const char*>(array.pointer) + size_t(index) * stride);
}

}  // namespace

void Gl1EnableClientState(GLenum array) {
  if (ClientArray* client = ClientArrayOf(array)) client->enabled = true;
}

void Gl1DisableClientState(GLenum array) {
  if (ClientArray* client = ClientArrayOf(array)) client->enabled = false;
}

void Gl1VertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  PointClientArray(&vertexArray, size, type, stride, pointer);
}

void Gl1ColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  PointClientArray(&colorArray, size, type, stride, pointer);
}

void Gl1TexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
  PointClientArray(&textureCoordArray, size, type, stride, pointer);
}

// The emulation's own draws from client arrays drew nothing of the scene's quads (separate position, colour and
// texture coordinate arrays): the vertices are handed to its immediate mode instead, which draws the same quads and
// triangles as glBegin and glVertex do everywhere else in the scene.
void Gl1DrawArrays(GLenum mode, GLint first, GLsizei count) {
  if (!vertexArray.enabled || vertexArray.pointer == nullptr) return;
  Gl1Begin(mode);
  for (GLint index = first; index < first + count; ++index) {
    if (colorArray.enabled && colorArray.pointer != nullptr) {
      const GLfloat* rgba = ElementOf(colorArray, index);
      glColor4f(rgba[0], rgba[1], rgba[2], colorArray.size > 3 ? rgba[3] : 1.0f);
    }
    if (textureCoordArray.enabled && textureCoordArray.pointer != nullptr) {
      const GLfloat* st = ElementOf(textureCoordArray, index);
      Gl1TexCoord2f(st[0], textureCoordArray.size > 1 ? st[1] : 0.0f);
    }
    const GLfloat* v = ElementOf(vertexArray, index);
    const GLint size = vertexArray.size;
    glVertex4f(v[0], v[1], size > 2 ? v[2] : 0.0f, size > 3 ? v[3] : 1.0f);
  }
  Gl1End();
}

GLint Gl1Build2DMipmaps(GLenum target, GLint components, GLint width, GLint height, GLenum format, GLenum type,
                        const void* data) {
  if (target != GL_TEXTURE_2D || type != GL_UNSIGNED_BYTE || width <= 0 || height <= 0 || data == nullptr ||
      (width & (width - 1)) != 0 || (height & (height - 1)) != 0)
    return GLU_INVALID_VALUE;  // WebGL 1 builds mipmaps for power-of-two sizes only, which every picture has
  int sourceComponents = 0;
  bool swapRedBlue = false;
  switch (format) {
    case GL_BGR_EXT: sourceComponents = 3; swapRedBlue = true; break;
    case GL_RGB: sourceComponents = 3; break;
    case GL_BGRA_EXT: sourceComponents = 4; swapRedBlue = true; break;
    case GL_RGBA: sourceComponents = 4; break;
    case GL_LUMINANCE: sourceComponents = 1; break;
    default: return GLU_INVALID_ENUM;
  }
  const int targetComponents = components == 1 || components == 3 || components == 4 ? components : sourceComponents;
  if (targetComponents != sourceComponents) return GLU_INVALID_VALUE;
  const GLenum webFormat = targetComponents == 1 ? GL_LUMINANCE : targetComponents == 3 ? GL_RGB : GL_RGBA;
  // Tightly packed, in RGB order, from rows padded to the unpack alignment.
  const int rowBytes = width * sourceComponents;
  const int stride = (rowBytes + unpackAlignment - 1) / unpackAlignment * unpackAlignment;
  std::vector<GLubyte> level(size_t(rowBytes) * size_t(height));
  for (int row = 0; row < height; ++row) {
    const auto* from = static_cast<const GLubyte*>(data) + size_t(row) * size_t(stride);
    GLubyte* to = &level[size_t(row) * size_t(rowBytes)];
    std::memcpy(to, from, size_t(rowBytes));
    if (swapRedBlue)
      for (int x = 0; x < width; ++x) std::swap(to[x * sourceComponents], to[x * sourceComponents + 2]);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  int w = width, h = height;
  for (GLint number = 0;; ++number) {
    glTexImage2D(GL_TEXTURE_2D, number, GLint(webFormat), w, h, 0, webFormat, GL_UNSIGNED_BYTE, level.data());
    if (w == 1 && h == 1) break;
    level = Halve(level, w, h, targetComponents, &w, &h);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
  return 0;
}

void ReleaseGLLayer() {
  lists.clear();
  nextList = 1;
  recording = nullptr;
  listBase = 0;
  savedListBases.clear();
  raster = RasterPosition{false, 0, 0, {1, 1, 1, 1}};
}
