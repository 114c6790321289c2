// Window library: graphics mode, the virtual screen, colours, fonts and drawing.
//
// The program draws through these calls only; they paint into one image of the virtual
// screen (NPIXEL_X x NPIXEL_Y pixels, 1050 x 750 unless the program sets other values
// before Init_Grafik_Mode). A backend shows that image (the interactive window) or keeps it
// for screenshots (headless). Coordinates are screen pixels, y downwards, corners
// inclusive. Colours are indices into a palette of 256 entries; texts are code page 850.
//
// Module state (screen.cpp): the image, palette, current colours, font and font stack,
// viewport and buffering state; (graphic_text.cpp) the settings of graphic texts.
// Winlib_Reset (testing.h) drops all of it.
#pragma once

// Size of the virtual screen; the program may set both before Init_Grafik_Mode.
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Palette indices the library fixes; the program sets their RGB with pxSCR at start-up.
inline constexpr int BLACK_CI = 0;
inline constexpr int WHITE_CI = 1;
inline constexpr int MGREY_CI = 4;
inline constexpr int DGREY_CI = 5;
inline constexpr int YELLOW_CI = 6;
inline constexpr int RED_CI = 7;
inline constexpr int BLUE_CI = 8;
inline constexpr int GREEN_CI = 9;

// Opens the virtual screen; 0 on success, non-zero when it cannot be made.
int Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);

// Colours. pxSCR sets one palette entry (components 0..255). Nearest_RGB_Color and
// Nearest_Color_Index give the index of exactly that colour, taking a free palette entry
// for a colour not yet there; only a full palette gives the nearest entry instead.
void pxSCR(int index, int r, int g, int b);
void pxQCR(int index, int* r, int* g, int* b);
int Nearest_RGB_Color(int r, int g, int b);
int Nearest_Color_Index(int r, int g, int b);
// The environment's colours: -1 sheet background, -2 light edge, -3 line, -4 button face,
// -6 text of inactive labels, -9 text of labels, -15 shadow. A colour index >= 0 is returned unchanged.
int GetZEPColor(int which);

void pxFgc(int colour);
int pxQFgc(void);
void pxBgc(int colour);
void pxCls(void);  // fills the viewport with the background colour

// Clipping rectangle of all drawing (the whole screen by default).
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);

// Line pattern of pxLine: 32 bits, most significant first, repeated along the line
// (0xAAAAAAAA dotted); pxSLn(0) draws solid lines again.
void pxSULn(unsigned pattern);
void pxSLn(int style);

// Drawing operation of lines: 3 exclusive-or with the current colour, black inverting
// (drawing a line twice restores the screen), anything else plain drawing.
void pxSBop(int operation);

// Primitives in the current colour. pxRect fills; pxFill fills a polygon of n corners.
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
// A solid line width pixels wide, centred on the line through the two points.
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxRect(int x1, int y1, int x2, int y2);
void pxFill(int n, const int* xs, const int* ys);
// A user fill pattern for pxRect and pxFill: 16 rows of 16 bits, most significant bit
// left; set bits take the current colour, clear bits leave the screen. It repeats from
// the screen's corner until pxSFA(0) fills solid again.
void pxSUFA(const unsigned short* words);
void pxSFA(int pattern);
// Draws the set bits of a one-bit image (rows of bytes_per_row bytes, most significant bit
// left) into the box from (x1, y1) to (x2, y2).
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row);
// The calculator picture of the "berechnen" buttons: 19 x 19 bits in rows of 3 bytes.
inline constexpr int kCalculatorMaskSize = 19;
inline constexpr int kCalculatorMaskBytesPerRow = 3;
const unsigned char* Calculator_Mask_Bits();

// The set-up of the next contour drawing: mode, count levels ascending, the palette of
// colourCount colours (0xRRGGBB words) and steps, the intermediate levels per colour step
// in its low byte. With bit 256 of steps the table holds two values, the first level and
// the distance of equidistant levels, in place of the count levels. The stand-in keeps the
// set-up (the test API reads it back) and draws nothing; 1 when kept, 0 without a table.
int pxSCnt(int mode, int count, const float* levels, int colourCount, const int* colours,
           int steps);

// Fonts: a font word selects face and size (low bits: 0 fixed 8-pixel font; 0x1000 + n
// proportional fonts, 0x1000 normal, 0x1002 small index font), 0x10000 bold, 0x20000
// italic, 0x40000 underlined. Pop_RFont selects a font and remembers the previous one,
// Push_RFont goes back to it; pxSFnt selects without remembering.
// Character width and spacing of the fixed font (index 0): 8 pixels a character.
extern const int RFONT_WIDTH[1];
extern const int RFONT_SPACE[1];
void Init_RFont(void);
void Pop_RFont(int font);
void Push_RFont(void);
void pxSFnt(int font);
void Set_RFont(int font);  // as pxSFnt
int pxQFnt(void);

// Texts (code page 850, inline mark-up pairs 0xCE x are not shown). pxText puts the base
// line of the first length bytes at y, starting at x (length < 0: the whole text).
void pxText(int x, int y, const char* text, int length);
// Direction codes of the point form: 256 reads upwards, 512 upside down, 1024 downwards,
// anything else left to right.
void pxBTxt(int x, int y, const char* text, int length, int direction);
// Box form: places the text in the box by the code's bits: 1 left, 2 centred, 4 right;
// 8 top, 16 middle, 32 bottom (e.g. 210 = centred both ways). With 256 added the text is
// turned to read upwards (its glyphs' tops to the left) and the bits place the turned
// text's own box, as wide as the text is high and as high as it is long, in the same way.
// Answers the number of bytes drawn.
int pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int placement);
// Width of the first length bytes in the current font; left and right extent (may be null).
int pxQTxX(const char* text, int length, int* left, int* right);
int pxQTxH(void);  // height of a text line in the current font

// Graphic texts (dimension lines): any character height in pixels (12 at start), a width
// factor of the characters (1) and extra space after each character in character heights
// (0). pxQGTX measures the first length bytes (length < 0: all) with these settings;
// pxGBTt draws them in the current colour with the left end of the base line at (x, y),
// along the direction angle (radians; y points down the screen, so a positive angle turns
// clockwise as seen).
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
double pxQGTX(const char* text, int length);
void pxGBTt(int x, int y, const char* text, int length, double angle);

// Buffering: while on, drawing is not shown until it is switched off or flushed.
// pxBuff(-1) switches it on and returns the previous state; pxBuff(state) restores that.
int pxBuff(int state);
void pxFlsh(void);

// Screen rectangles: Save_Screen_Rectangle keeps the pixels and returns a handle (0 when
// nothing could be kept); Restore_Screen_Rectangle puts them back and frees the handle.
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int handle);
// Frees the kept pixels without putting them back (the screen under them was redrawn).
void Discard_Screen_Rectangle(int handle);

// Pictures (BMP files; relative names are looked up under the installation directory,
// case-insensitively). Each is drawn at its natural size with its top left corner at
// (x1, y1), clipped to the target box. A picture file that is missing or unreadable draws
// nothing and is not an error. The transparent forms leave pixels of colour (r, g, b)
// untouched; mode and extra are accepted as the callers pass them. The partial form takes
// the source box (sx1, sy1)-(sx2, sy2) of the picture; -1 as sx2 or sy2 means "as large as
// the target box".
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
// 1 when the picture file is found and readable.
int pxPictureExists(const char* file);
// A drawing file of the environment's own drawing format at (x, y). That format does not
// exist on this system: nothing is drawn and the answer is 0, "not available".
int Draw_RPC_File(const char* file, int x, int y);
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int extra,
                          int r, int g, int b);
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int mode, int extra, int r, int g, int b);
// Forgets every cached picture; the next draw reads its file again.
void ZEPCloseAllDIBs(void);

// The window's rotation. Drawing code that may land on a turned pane works in unturned
// coordinates and goes through these calls: pxInvRotateRect turns a screen rectangle back
// into them, pxRotateRect and pxRotate turn them onto the screen, and the pxRot* primitives
// draw after turning. Turning keeps the order of the corners: each corner is turned, the
// rectangle is not sorted.
//
// The rotation record: a flag word. With flag 0x1000 (the program sets 0x1400 around the
// drawing of its panes) the pane is turned: the axes are exchanged, unturned x running
// down the screen and unturned y across it, so that what the drawing code stacks
// downwards stands side by side on the screen. Without it (the unit rotation, no flags)
// every call hands its coordinates back unchanged. The program sets it around the drawing
// of a pane and gives back what it found.
struct PxRotation {
  int flags;
};
void pxQRotation(PxRotation* rotation);
void pxSRotation(const PxRotation* rotation);
// The unit rotation: the identity with no flags.
void pxUnitRotation(PxRotation* rotation);
void pxRotate(int* x, int* y);
void pxRotateRect(int* x1, int* y1, int* x2, int* y2);
void pxInvRotateRect(int* x1, int* y1, int* x2, int* y2);
void pxRotRect(int x1, int y1, int x2, int y2);
void pxRotLine(int x1, int y1, int x2, int y2);
// Placement code of a text at a turned point: the bits of the box form of pxBTxt put the
// text's left end (1), centre (2) or right end (4), and its top (8), middle (16) or
// bottom (32) at the point; the bits above them (64, 128) are carried as callers pass
// them. pxRotTextAlign gives the code that places the text the same way at the point
// turned onto a turned pane: the text turned with the pane (256 added) and the bits
// exchanged with the axes (left becomes top, bottom becomes right, and so on), so that it
// takes the place the unturned text would take with the axes exchanged; on an unturned
// pane the code as it is. pxRotBTxt writes a text at an unturned point so.
int pxRotTextAlign(int code);
void pxRotBTxt(int x, int y, const char* text, int length, int code);
// A number as a label at a point: value with `decimals` decimals (flag 0x20 drops trailing
// zeros down to min_decimals; minus zero loses its sign), written in colour `ink` on a box
// of colour `paper`, placed at (x, y) by the code of pxRotBTxt; a label above (32) or
// below (8) the point leaves the point's own row free. A turned label (256, as
// pxRotTextAlign gives it on a turned pane) reads upwards and leaves the point's own
// column free when it stands left (4) or right (1) of the point. Further flag bits and the
// field width are carried as callers pass them; a label takes the width of its digits.
void Draw_Aligned_Float(int x, int y, double value, int flags, int width, int min_decimals,
                        int decimals, int paper, int ink, int alignment);

// The ruler: a scale along the edges of a viewport, in the caller's unit. Set_Lineal_Type
// chooses the edges that carry a band (bits 1 top, 2 bottom, 4 left, 8 right; 15 all);
// Set_Lineal_Color the band's colour, the colour of ticks and digits, and the length of the
// half-step ticks in pixels (whole steps twice as long, labelled); Set_Lineal_Viewport the
// band's width in pixels and the viewport's corners, the bands lying inside it along its
// edges. Set_Lineal_Transform hands over the caller's transforms: its x and y values to
// screen pixels and back. Draw_Lineal paints the bands and puts a tick at every half of a
// tidy step (calcNumberStep, labels at least 60 pixels apart) that lies between the corner
// squares; without all four transforms it draws nothing.
void Set_Lineal_Type(int edges);
void Set_Lineal_Color(int band, int ink, int tick);
void Set_Lineal_Viewport(int width, int x1, int y1, int x2, int y2);
void Set_Lineal_Transform(int (*to_screen_x)(float), int (*to_screen_y)(float),
                          float (*from_screen_x)(int), float (*from_screen_y)(int));
void Draw_Lineal(void);
