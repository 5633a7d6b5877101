// draw_santa.cpp -- the 128 x 128 billboard: Santa Claus striding to the right with his sack, on black.
#include <cmath>

#include "artwork.h"

namespace {

// Paints the Santa billboard on a canvas four times the final size, then hands it to ShrinkPicture
// with that same factor. DrawSanta clears the canvas to black and scales the context so every
// painter can work in 128-unit design coordinates. It then calls the Draw* painters back to front
// (sack, presents, legs, coat, arms, head, hat), so later shapes cover earlier ones where they
// overlap. Most shapes are built as a path that FillOutlined fills with a gradient and strokes in
// kInk. Shade, Ellipse and Limb only make patterns or add paths; they never paint.
constexpr int kSize = 128;
// Factor between design units and canvas pixels: 128 x 4 gives a 512 x 512 canvas, and the
// cairo_scale in DrawSanta maps the 128-unit drawing onto it.
constexpr int kSupersample = 4;
// In design units, so 1.5 becomes 6 canvas pixels under the factor-4 scale.
constexpr double kOutlineWidth = 1.5;

// Colour channels from 0 to 1, in the form cairo's rgb calls take them.
struct Paint {
  double r, g, b;
};

// Dark red-tinged ink; FillOutlined uses it for every outline.
const Paint kInk{0.10, 0.02, 0.03};
const Paint kRedLight{0.98, 0.22, 0.18};
const Paint kRedDark{0.52, 0.02, 0.05};
const Paint kFurLight{1.0, 1.0, 1.0};
const Paint kFurShade{0.70, 0.76, 0.90};
const Paint kSkin{1.0, 0.80, 0.66};
const Paint kBlack{0.10, 0.09, 0.11};

// Two-stop linear gradient from `from` at (x0, y0) to `to` at (x1, y1), owned by the caller until
// FillOutlined destroys it. Callers passing the same x for both ends, often 0, get a purely
// vertical blend. Cairo's default pad extend keeps the end colours beyond the segment.
cairo_pattern_t* Shade(double x0, double y0, double x1, double y1, const Paint& from, const Paint& to) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(pattern, 0.0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1.0, to.r, to.g, to.b);
  return pattern;
}

// Fills the current path with the pattern (which it destroys) and draws the dark outline round it.
void FillOutlined(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  // fill_preserve keeps the path so the stroke below outlines the same shape; the stroke then
  // clears it for the next shape.
  cairo_fill_preserve(cr);
  // Destroying here is fine because the source set above holds its own reference until the source
  // is replaced two lines down.
  cairo_pattern_destroy(pattern);
  cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
  // Set on every call because DrawSack changes the line width for its folds and patch.
  cairo_set_line_width(cr, kOutlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A solid fill written as a gradient with two equal stops, so it can go through FillOutlined,
// which always destroys its pattern; the gradient points do not matter.
void FillPlainOutlined(cairo_t* cr, const Paint& paint) { FillOutlined(cr, Shade(0, 0, 1, 1, paint, paint)); }

// Adds an ellipse centred at (x, y) with radii rx and ry, turned by angle radians, as a sub-path
// of the current path. The unit circle is added under a temporary translate, rotate and scale.
// Cairo keeps the path in device space, so after the restore a later stroke has an even width
// rather than a squashed one. Consecutive calls build one path that a single fill covers, as the
// bow and moustache do.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle = 0.0) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  // Without a new sub-path the arc would be joined by a straight line to the previous current
  // point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// A limb as a tapered band between two points, round at both ends.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1) {
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double length = std::hypot(dx, dy);
  // (nx, ny) is the unit normal to the start-to-end direction; the band's sides lie w0 and w1 out
  // along it. The points must differ: equal points give length 0 and no normal. Example: Limb(62,
  // 90, 52, 110, 7.5, 6) has d = (-10, 20), length about 22.36, n = (-0.894, -0.447), so the first
  // edge starts near (55.3, 86.6).
  const double nx = -dy / length;
  const double ny = dx / length;
  const double angle = std::atan2(dy, dx);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0 + nx * w0, y0 + ny * w0);
  cairo_line_to(cr, x1 + nx * w1, y1 + ny * w1);
  // The angle + pi/2 direction equals the normal, so the arc starts where the line ended. Sweeping
  // down through `angle` bulges the cap forward past (x1, y1) and ends on the other side.
  cairo_arc_negative(cr, x1, y1, w1, angle + M_PI / 2, angle - M_PI / 2);
  cairo_line_to(cr, x0 - nx * w0, y0 - ny * w0);
  // The same sweep at the start point passes through angle - pi and rounds the back end.
  cairo_arc_negative(cr, x0, y0, w0, angle - M_PI / 2, angle + M_PI / 2);
  cairo_close_path(cr);
}

// The sack body is four Bézier curves that start and end at the neck point (52, 36). It gets a
// radial burlap fill and an outline, and then fold strokes and a stitched patch go on top.
void DrawSack(cairo_t* cr) {
  // Slung over the back shoulder: a full burlap bag hanging behind him, its neck in his raised hand.
  cairo_move_to(cr, 52, 36);
  cairo_curve_to(cr, 40, 36, 16, 44, 14, 66);
  cairo_curve_to(cr, 12, 86, 30, 98, 46, 96);
  cairo_curve_to(cr, 60, 94, 66, 80, 64, 64);
  cairo_curve_to(cr, 63, 52, 58, 42, 52, 36);
  cairo_close_path(cr);
  // Small inner circle at (30, 56), outer radius 36 about (38, 68): the pale stop sits up and
  // left, and the cloth darkens towards the lower right edge.
  cairo_pattern_t* burlap = cairo_pattern_create_radial(30, 56, 4, 38, 68, 36);
  cairo_pattern_add_color_stop_rgb(burlap, 0.0, 0.86, 0.66, 0.40);
  cairo_pattern_add_color_stop_rgb(burlap, 0.6, 0.62, 0.42, 0.22);
  cairo_pattern_add_color_stop_rgb(burlap, 1.0, 0.36, 0.22, 0.10);
  FillOutlined(cr, burlap);
  // Folds and a patch.
  cairo_set_source_rgba(cr, 0.25, 0.14, 0.06, 0.8);
  cairo_set_line_width(cr, 1.0);
  // Each move_to starts a separate fold, and both folds are stroked together in translucent brown.
  cairo_move_to(cr, 44, 44);
  cairo_curve_to(cr, 36, 56, 34, 70, 38, 84);
  cairo_move_to(cr, 54, 50);
  cairo_curve_to(cr, 52, 62, 52, 74, 48, 88);
  cairo_stroke(cr);
  cairo_rectangle(cr, 22, 72, 9, 8);
  cairo_set_source_rgb(cr, 0.45, 0.55, 0.30);
  // Path kept after the fill so the dashed stitching below runs round the same 9 x 8 patch.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.9);
  cairo_set_line_width(cr, 0.8);
  // 1.4 units on and 1.0 off, in design units, so 5.6 and 4 canvas pixels.
  const double stitches[2] = {1.4, 1.0};
  cairo_set_dash(cr, stitches, 2, 0);
  cairo_stroke(cr);
  // Dashing stays on the context; without clearing it every later outline (presents, legs, coat)
  // would come out dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Each box is drawn in its own translated, rotated frame between save and restore, so the
// transform does not reach the sack neck drawn last in sack coordinates.
void DrawPresents(cairo_t* cr) {
  // Peeking out of the sack's neck.
  cairo_save(cr);
  cairo_translate(cr, 40, 34);
  // -0.35 rad, about 20 degrees, turns this box anticlockwise on screen, since cairo's y axis
  // points down.
  cairo_rotate(cr, -0.35);
  cairo_rectangle(cr, -7, -8, 14, 12);
  // Gradient points are in the rotated frame, from the box's top-left to bottom-right corner.
  FillOutlined(cr, Shade(-7, -8, 7, 4, Paint{0.30, 0.80, 0.40}, Paint{0.05, 0.40, 0.15}));
  cairo_set_source_rgb(cr, 1.0, 0.85, 0.25);
  // Ribbon strip filled without an outline, centred on the box.
  cairo_rectangle(cr, -1.3, -8, 2.6, 12);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 52, 33);
  cairo_rotate(cr, 0.25);
  cairo_rectangle(cr, -6, -7, 12, 11);
  FillOutlined(cr, Shade(-6, -7, 6, 4, Paint{0.45, 0.65, 1.0}, Paint{0.10, 0.25, 0.70}));
  cairo_set_source_rgb(cr, 1.0, 0.3, 0.35);
  cairo_rectangle(cr, -6, -2.5, 12, 2.4);
  cairo_fill(cr);
  // Bow.
  Ellipse(cr, -2.5, -8.2, 2.6, 1.6, -0.5);
  Ellipse(cr, 2.5, -8.2, 2.6, 1.6, 0.5);
  FillPlainOutlined(cr, Paint{1.0, 0.35, 0.40});
  cairo_restore(cr);
  // The sack's gathered neck over them, tied with rope.
  cairo_move_to(cr, 44, 40);
  cairo_curve_to(cr, 48, 35, 58, 35, 62, 41);
  cairo_line_to(cr, 58, 46);
  cairo_curve_to(cr, 54, 43, 50, 43, 47, 46);
  cairo_close_path(cr);
  FillOutlined(cr, Shade(44, 36, 62, 46, Paint{0.80, 0.60, 0.36}, Paint{0.45, 0.28, 0.12}));
}

void DrawLegs(cairo_t* cr) {
  // Back leg striding behind, front leg reaching forward.
  Limb(cr, 62, 90, 52, 110, 7.5, 6.0);
  // The back leg takes the darker pair of reds, so it reads as further away than the front leg.
  FillOutlined(cr, Shade(52, 90, 64, 110, kRedDark, Paint{0.40, 0.02, 0.04}));
  Limb(cr, 78, 90, 88, 110, 7.5, 6.0);
  FillOutlined(cr, Shade(76, 90, 90, 110, kRedLight, kRedDark));
  // Boots with turned-up toes and a fur-less black shine.
  auto boot = [&](double x, double y, double lift) {
    cairo_move_to(cr, x - 7, y - 11);
    cairo_line_to(cr, x + 5, y - 11);
    cairo_line_to(cr, x + 6, y - 3);
    cairo_curve_to(cr, x + 12, y - 3 - lift, x + 16, y - 1 - lift, x + 15, y + 3);
    cairo_line_to(cr, x - 8, y + 3);
    cairo_close_path(cr);
    FillOutlined(cr, Shade(x, y - 8, x, y + 3, Paint{0.32, 0.30, 0.34}, kBlack));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    // The shine rises by 0.6 of the lift so it follows the raised toe. It gets a plain translucent
    // fill with no outline.
    Ellipse(cr, x + 8, y - 2.2 - lift * 0.6, 3.0, 1.0, -0.2);
    cairo_fill(cr);
  };
  // Boots come after the legs so they cover the leg ends near y 110; only the front boot's toe is
  // lifted.
  boot(51, 116, 0.0);
  boot(88, 116, 1.0);
}

void DrawCoat(cairo_t* cr) {
  // Round belly pushing forward to the right.
  cairo_move_to(cr, 62, 46);
  cairo_curve_to(cr, 74, 42, 86, 42, 92, 50);
  cairo_curve_to(cr, 102, 62, 102, 84, 94, 94);
  cairo_line_to(cr, 56, 96);
  cairo_curve_to(cr, 52, 80, 54, 56, 62, 46);
  cairo_close_path(cr);
  // Highlight at (70, 60), darkening out to radius 34 round (78, 72), so the belly reads as
  // rounded.
  cairo_pattern_t* red = cairo_pattern_create_radial(70, 60, 4, 78, 72, 34);
  cairo_pattern_add_color_stop_rgb(red, 0.0, kRedLight.r, kRedLight.g, kRedLight.b);
  cairo_pattern_add_color_stop_rgb(red, 1.0, kRedDark.r, kRedDark.g, kRedDark.b);
  FillOutlined(cr, red);
  // Fur down the front opening and round the hem.
  cairo_move_to(cr, 84, 56);
  cairo_curve_to(cr, 90, 66, 91, 80, 88, 94);
  cairo_line_to(cr, 82, 94);
  cairo_curve_to(cr, 84, 80, 83, 66, 78, 58);
  cairo_close_path(cr);
  FillOutlined(cr, Shade(78, 56, 90, 94, kFurLight, kFurShade));
  cairo_move_to(cr, 54, 90);
  cairo_curve_to(cr, 68, 92, 84, 92, 96, 88);
  cairo_curve_to(cr, 98, 92, 97, 97, 95, 100);
  cairo_curve_to(cr, 82, 103, 68, 103, 55, 100);
  cairo_curve_to(cr, 53, 97, 53, 93, 54, 90);
  cairo_close_path(cr);
  // Vertical blend over y 88 to 102; both ends share x 0 only to make it vertical.
  FillOutlined(cr, Shade(0, 88, 0, 102, kFurLight, kFurShade));
  // Belt and golden buckle.
  cairo_move_to(cr, 55, 73);
  cairo_curve_to(cr, 70, 75, 86, 75, 100, 71);
  cairo_line_to(cr, 100, 79);
  cairo_curve_to(cr, 86, 83, 70, 83, 55, 81);
  cairo_close_path(cr);
  // The belt is drawn after the fur and crosses the front opening.
  FillOutlined(cr, Shade(0, 72, 0, 82, Paint{0.30, 0.28, 0.30}, kBlack));
  cairo_rectangle(cr, 84, 72, 9, 9);
  FillOutlined(cr, Shade(84, 72, 93, 81, Paint{1.0, 0.92, 0.50}, Paint{0.80, 0.55, 0.10}));
  // The hole is 3.8 square at 86.6 to 90.4, centred at 88.5 like the 9-unit buckle from 84 (84 +
  // 4.5).
  cairo_rectangle(cr, 86.6, 74.6, 3.8, 3.8);
  cairo_set_source_rgb(cr, 0.12, 0.10, 0.10);
  cairo_fill(cr);
}

void DrawArms(cairo_t* cr) {
  // Back arm raised to hold the sack's neck over his shoulder.
  Limb(cr, 66, 54, 60, 42, 6.5, 5.0);
  FillOutlined(cr, Shade(58, 40, 70, 56, kRedLight, kRedDark));
  Ellipse(cr, 58, 40, 5.2, 4.6);
  FillOutlined(cr, Shade(54, 36, 62, 44, Paint{0.25, 0.55, 0.25}, Paint{0.06, 0.25, 0.08}));
  // Front arm swinging forward.
  Limb(cr, 88, 54, 104, 72, 6.5, 5.2);
  FillOutlined(cr, Shade(86, 52, 106, 74, kRedLight, kRedDark));
  // atan2(18, 16) is the arm's own direction, since (88, 54) to (104, 72) steps by (16, 18). The
  // short 2.4 radius therefore lies along the arm, and the 6.0 radius crosses it as a cuff.
  Ellipse(cr, 103.0, 71.0, 2.4, 6.0, std::atan2(18.0, 16.0));
  FillOutlined(cr, Shade(0, 66, 0, 78, kFurLight, kFurShade));
  Ellipse(cr, 109, 79, 5.0, 4.6);
  FillOutlined(cr, Shade(105, 75, 113, 83, Paint{0.25, 0.55, 0.25}, Paint{0.06, 0.25, 0.08}));
  // The thumb is drawn after the mitten and overlaps its upper right.
  Ellipse(cr, 112.5, 76.5, 1.8, 2.6, 0.5);
  FillOutlined(cr, Shade(110, 74, 114, 79, Paint{0.25, 0.55, 0.25}, Paint{0.06, 0.25, 0.08}));
}

void DrawHead(cairo_t* cr) {
  // White hair curling out under the back of the hat, behind the face.
  cairo_move_to(cr, 72, 20);
  cairo_curve_to(cr, 66, 24, 67, 30, 70, 33);
  cairo_curve_to(cr, 68, 36, 71, 40, 75, 39);
  cairo_line_to(cr, 80, 24);
  cairo_close_path(cr);
  FillOutlined(cr, Shade(0, 20, 0, 40, kFurLight, kFurShade));
  // Face.
  Ellipse(cr, 84, 31, 10.5, 10.5);
  // Highlight at (88, 28), up and towards the front, fading to the darker tone at the face's
  // 11-unit edge.
  cairo_pattern_t* skin = cairo_pattern_create_radial(88, 28, 2, 84, 31, 11);
  cairo_pattern_add_color_stop_rgb(skin, 0.0, kSkin.r, kSkin.g, kSkin.b);
  cairo_pattern_add_color_stop_rgb(skin, 1.0, 0.90, 0.62, 0.50);
  FillOutlined(cr, skin);
  // Beard: a big soft cloud over the chest.
  cairo_move_to(cr, 72, 32);
  cairo_curve_to(cr, 72, 40, 70, 46, 72, 52);
  cairo_curve_to(cr, 74, 58, 80, 62, 86, 62);
  cairo_curve_to(cr, 94, 62, 99, 56, 98, 48);
  cairo_curve_to(cr, 98, 42, 96, 38, 95, 33);
  cairo_curve_to(cr, 92, 39, 88, 41, 84, 41);
  cairo_curve_to(cr, 79, 41, 76, 37, 72, 32);
  cairo_close_path(cr);
  FillOutlined(cr, Shade(0, 36, 0, 62, kFurLight, kFurShade));
  cairo_set_source_rgba(cr, 0.55, 0.62, 0.80, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 80, 46);
  cairo_curve_to(cr, 79, 50, 80, 54, 83, 57);
  cairo_move_to(cr, 89, 47);
  cairo_curve_to(cr, 90, 51, 90, 54, 88, 58);
  cairo_stroke(cr);
  // Rosy cheek, eye with a bushy brow, moustache, nose.
  cairo_pattern_t* cheek = cairo_pattern_create_radial(85, 33, 0, 85, 33, 4.5);
  cairo_pattern_add_color_stop_rgba(cheek, 0.0, 1.0, 0.45, 0.45, 0.7);
  cairo_pattern_add_color_stop_rgba(cheek, 1.0, 1.0, 0.45, 0.45, 0.0);
  cairo_set_source(cr, cheek);
  cairo_arc(cr, 85, 33, 4.5, 0, 2 * M_PI);
  cairo_fill(cr);
  // The pupil is filled without an outline; the white catchlight below is offset up and right
  // inside it.
  Ellipse(cr, 89.0, 28.2, 1.4, 2.0);
  cairo_set_source_rgb(cr, 0.08, 0.05, 0.05);
  cairo_fill(cr);
  Ellipse(cr, 89.4, 27.5, 0.5, 0.6);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  Ellipse(cr, 88.5, 24.6, 3.6, 1.5, -0.15);
  FillOutlined(cr, Shade(0, 23, 0, 26, kFurLight, kFurShade));
  // Both moustache halves go into one path and share one fill and outline.
  Ellipse(cr, 86.5, 39.0, 6.0, 3.2, 0.15);
  Ellipse(cr, 95.0, 38.5, 5.0, 3.0, -0.25);
  FillOutlined(cr, Shade(0, 36, 0, 42, kFurLight, kFurShade));
  // The nose comes last so it sits over the moustache.
  Ellipse(cr, 94.5, 33.5, 3.3, 3.0);
  cairo_pattern_t* nose = cairo_pattern_create_radial(93.5, 32.5, 0.4, 94.5, 33.5, 3.3);
  cairo_pattern_add_color_stop_rgb(nose, 0.0, 1.0, 0.70, 0.65);
  cairo_pattern_add_color_stop_rgb(nose, 1.0, 0.90, 0.35, 0.35);
  FillOutlined(cr, nose);
}

void DrawHat(cairo_t* cr) {
  // The floppy point falls back over his shoulder, ending in a pompom.
  cairo_move_to(cr, 73, 21);
  cairo_curve_to(cr, 72, 9, 82, 3, 92, 7);
  cairo_curve_to(cr, 96, 9, 97, 15, 96, 20);
  cairo_close_path(cr);
  cairo_move_to(cr, 78, 8);
  cairo_curve_to(cr, 70, 3, 62, 5, 58, 13);
  cairo_curve_to(cr, 64, 11, 70, 12, 76, 17);
  cairo_close_path(cr);
  FillOutlined(cr, Shade(60, 3, 92, 21, kRedLight, kRedDark));
  // The pompom is centred at (57, 15), next to where the tip curve ends at (58, 13).
  Ellipse(cr, 57, 15, 5.0, 5.0);
  cairo_pattern_t* pompom = cairo_pattern_create_radial(55.5, 13.5, 0.5, 57, 15, 5.0);
  cairo_pattern_add_color_stop_rgb(pompom, 0.0, kFurLight.r, kFurLight.g, kFurLight.b);
  cairo_pattern_add_color_stop_rgb(pompom, 1.0, kFurShade.r, kFurShade.g, kFurShade.b);
  FillOutlined(cr, pompom);
  // Fur brim.
  Limb(cr, 72, 20, 97, 19.5, 3.5, 3.5);
  FillOutlined(cr, Shade(0, 16, 0, 23, kFurLight, kFurShade));
}

}  // namespace

Picture DrawSanta() {
  // 512 x 512 canvas.
  cairo_surface_t* canvas = CreateCanvas(kSize * kSupersample, kSize * kSupersample);
  cairo_t* cr = cairo_create(canvas);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // From here on every coordinate is in 128-unit design space, including line widths and dash
  // lengths.
  cairo_scale(cr, kSupersample, kSupersample);
  // Caps affect only open strokes, such as the sack folds and beard strands; the outlines of
  // closed shapes have no ends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Back-to-front order; changing it changes which parts hide which.
  DrawSack(cr);
  DrawPresents(cr);
  DrawLegs(cr);
  DrawCoat(cr);
  DrawArms(cr);
  DrawHead(cr);
  DrawHat(cr);
  // The context is destroyed before the canvas is read, so all drawing is finished when it is
  // converted.
  cairo_destroy(cr);
  Picture big = PictureFromCanvas(canvas);
  cairo_surface_destroy(canvas);
  return ShrinkPicture(big, kSupersample);
}
