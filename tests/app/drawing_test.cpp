/*
 * Builds small scenes in code, draws them off screen and compares chosen pixels with expected
 * colours. The fixtures stack: Drawing sets up a screen and a camera, UiDrawing adds a canvas, and
 * Repainting adds a software renderer of its own. A test places objects, shot() runs a frame and
 * captures the picture, and at() reads one pixel of it. Repainting instead asks the window's
 * painter whether it drew, and TextLayout asks the text painter for its lines with no engine at
 * all. Sprite positions map to pixels as x = 400 + 100 * world x and y = 200 - 100 * world y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "draw/painter.h"
#include "draw/screenshot.h"
#include "draw/text.h"
#include "engine/camera.h"
#include "engine/gui.h"
#include "engine/material.h"
#include "engine/model_picture.h"
#include "engine/renderer.h"
#include "engine/testing/driver.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"

using namespace eng;

namespace {

using Rgb = glm::ivec3;

// Pixels are compared for exact equality with these, so a sample point has to lie where a shape
// covers the pixel fully, away from softened edges.
const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

// An 800 x 400 screen and a camera showing 8 x 4 world units: 100 pixels a
// unit, the world's origin at the screen's centre.
struct Drawing : ::testing::Test {
  // The scene builds nothing, so what appears in a picture was made by the fixture or by the test
  // itself.
  TestDriver d{[](Engine& e) { e.registerScene(0, "s", [] {}); }};
  Camera* camera = nullptr;
  void SetUp() override {
    d.setScreen(800, 400);
    d.load(0);
    Object* o = CreateObject("Main Camera");
    o->setTag("MainCamera");
    o->setLocalPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    // This is half the height of the view: 2 gives 4 units over 400 pixels, so 100 pixels a unit,
    // and the screen's 2:1 shape gives the width of 8.
    camera->orthographicSize = 2;
  }
  // Makes one solid rectangle centred on the given world point. The colour goes both into the
  // sprite and into the placeholder colour; a test about the sprite's own colour has to build its
  // object by hand instead. The renderer is returned so that a test can go on to change it.
  SpriteRenderer* sprite(const std::string& name, glm::vec3 at, Color c, glm::vec2 size = {1, 1}) {
    Object* o = CreateObject(name);
    o->setLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>(makeSolidSprite(name, size, c));
    r->setPlaceholderColor(c);
    return r;
  }
  Texture shot() {
    // The frame comes first, so changes a test made since the last shot are in the picture.
    d.frame();
    auto t = draw::capture(d.engine());
    // EXPECT rather than ASSERT, because an ASSERT can stand only in a function that returns void.
    EXPECT_TRUE(t.has_value());
    return t ? *t : Texture{};
  }
};

// The colour at a pixel counted from the top-left corner, as a PNG viewer shows it.
Rgb at(const Texture& t, int x, int y) {
  // Rows follow one another from the top, four bytes a pixel: (200, 200) on an 800 wide picture
  // starts at (200 * 800 + 200) * 4 = 640800. The fourth byte, alpha, is left out of the result.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4;
  return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
}

// World (-2, 0) lands on pixel (200, 200) and world (2, 1) on (600, 100). The right sprite covers
// y 50..150, so (600, 200) is black only if its height was applied, and applied upwards.
TEST_F(Drawing, SpritesShowInTheirColoursWhereTheCameraSeesThem) {
  sprite("left", {-2, 0, 0}, {1, 0, 0, 1});
  sprite("right", {2, 1, 0}, {0, 0, 1, 1});
  Texture t = shot();
  ASSERT_EQ(t.width, 800);
  ASSERT_EQ(t.height, 400);
  EXPECT_EQ(at(t, 200, 200), kRed);
  EXPECT_EQ(at(t, 600, 100), kBlue);  // one unit up is 100 pixels nearer the top
  EXPECT_EQ(at(t, 400, 200), kBlack);
  EXPECT_EQ(at(t, 600, 200), kBlack);
}

TEST_F(Drawing, AMirroredProjectionShowsTheWorldTheOtherWayRound) {
  sprite("left", {-2, 0, 0}, {1, 0, 0, 1});
  // The scale stands on the right of the product, so x is negated before the projection is
  // applied: the sprite at -2 is drawn as if at +2, which is pixel 600.
  camera->setProjectionMatrix(camera->projectionMatrix() * glm::scale(glm::mat4(1.f), glm::vec3(-1, 1, 1)));
  Texture t = shot();
  EXPECT_EQ(at(t, 600, 200), kRed);
  EXPECT_EQ(at(t, 200, 200), kBlack);
}

// Halving orthographicSize doubles the pixels per unit, which moves the part away from the
// screen's centre as well as enlarging it: its middle goes from x 300 to x 200. Pixel 130 is
// outside the first square and inside the second.
TEST_F(Drawing, AZoomedCameraShowsPartsLarger) {
  sprite("part", {-1, 0, 0}, {1, 0, 0, 1});
  EXPECT_EQ(at(shot(), 130, 200), kBlack);  // the unit square spans 250..350
  camera->orthographicSize = 1;
  EXPECT_EQ(at(shot(), 130, 200), kRed);  // now 200 pixels a unit: 100..300
}

// A weapon's second view (the rocket's explosion far away) covers the
// screen while its camera is on, and the main view is back when it is off.
TEST_F(Drawing, ASecondCameraSwitchedOnShowsItsViewOverTheMainOne) {
  // The two sprites stand 100 units apart and a view is 8 units wide, so neither camera can see
  // the other's sprite. The colour in the middle of the screen therefore tells which view is on
  // top.
  sprite("weapon", {0, 0, 0}, {1, 0, 0, 1});
  sprite("blast", {100, 0, 0}, {0, 0, 1, 1});
  Object* far = CreateObject("Camera");
  far->setLocalPosition({100, 0, -10});
  auto* second = far->AddComponent<Camera>();
  second->orthographicSize = 2;
  // Cameras are layered by depth. The main camera keeps its default, and the test relies on 1
  // being above that and -1 below it.
  second->depth = 1;
  second->backgroundColor = {0, 1, 0, 1};
  second->setEnabled(false);
  EXPECT_EQ(at(shot(), 400, 200), kRed);
  second->setEnabled(true);
  Texture on = shot();
  EXPECT_EQ(at(on, 400, 200), kBlue);
  EXPECT_EQ(at(on, 100, 100), kGreen);  // its own background, not the main view's parts
  second->depth = -1;                   // one drawn under the main view is not seen
  EXPECT_EQ(at(shot(), 400, 200), kRed);
  second->depth = 1;
  second->setEnabled(false);
  EXPECT_EQ(at(shot(), 400, 200), kRed);
}

// The camera looks along +z from z = -10, so the red part is 9 units away and the blue one 11. By
// distance red would win; the sorting order has to be weighed before distance for blue to show.
TEST_F(Drawing, TheHigherSortingOrderIsDrawnOverTheNearerPart) {
  sprite("near", {0, 0, -1}, {1, 0, 0, 1});
  sprite("far", {0, 0, 1}, {0, 0, 1, 1})->setSortingOrder(1);
  EXPECT_EQ(at(shot(), 400, 200), kBlue);
}

// Two separate ways to vanish: a renderer that is switched off, and a colour with zero alpha. The
// second part keeps its opaque red placeholder colour, so the alpha given to setColor must count
// even when a placeholder is set.
TEST_F(Drawing, HiddenAndTransparentPartsAreNotDrawn) {
  sprite("hidden", {-2, 0, 0}, {1, 0, 0, 1})->setEnabled(false);
  sprite("clear", {2, 0, 0}, {1, 0, 0, 1})->setColor({1, 1, 1, 0});
  Texture t = shot();
  EXPECT_EQ(at(t, 200, 200), kBlack);
  EXPECT_EQ(at(t, 600, 200), kBlack);
}

// Three positions or sizes that cannot become pixels: 1e30 units is finite but about 1e32 pixels
// away, one scale is infinite and one is not a number. The red part is added last, so it appears
// only if the bad ones are passed over without ending the pass.
TEST_F(Drawing, PartsFlungOutOfReachAreLeftOutAndTheRestIsDrawn) {
  sprite("far", {1e30f, 0, 0}, {0, 0, 1, 1});
  sprite("endless", {0, 1, 0}, {0, 0, 1, 1})
      ->gameObject()
      .setLocalScale(glm::vec3(std::numeric_limits<float>::infinity()));
  sprite("undefined", {0, -1, 0}, {0, 0, 1, 1})->gameObject().setLocalScale(glm::vec3(std::nanf("")));
  sprite("part", {-2, 0, 0}, {1, 0, 0, 1});
  Texture t = shot();
  EXPECT_EQ(at(t, 200, 200), kRed);
  EXPECT_EQ(at(t, 600, 200), kBlack);
}

TEST_F(Drawing, AGentlyTurnedPartKeepsAStraightEdgeInShadesNotSteps) {
  // At 100 pixels a unit the bar is 600 pixels long, and the tangent of one degree is about
  // 0.0175, which gives the drop of about 10 pixels.
  auto* body = sprite("body", {0, 0, 0}, {1, 0, 0, 1}, {6, 1});  // x 100..700, y 150..250
  body->gameObject().setLocalEulerAngles({0, 0, 1});             // its top edge drops 10 pixels across
  Texture t = shot();
  EXPECT_EQ(at(t, 400, 200), kRed);
  // Down the column at each x, the edge is one partly covered pixel whose
  // shade follows where the edge crosses it: many shades along the edge,
  // where a staircase would have none.
  std::set<int> shades;
  // Between x 150 and 650 the edge strays about 4.4 pixels either side of y 150, so rows 140..161
  // hold it throughout. Reds strictly between 0 and 255 are partly covered pixels, and the set
  // counts equal shades once.
  for (int x = 150; x < 650; x += 5)
    for (int y = 140; y < 162; ++y)
      if (int red = at(t, x, y).r; red > 0 && red < 255) shades.insert(red);
  EXPECT_GE(shades.size(), 5u);
}

struct KindCase {
  const char* name;
  PartKind kind;
  bool cornerFilled;  // the box's corner is part of the shape
};

// The test library finds this by argument lookup and prints the case's name in messages in place
// of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Drawing is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PartShapes : public Drawing, public ::testing::WithParamInterface<KindCase> {};

// The part covers x 300..500 and y 150..250. The middle must be filled for each kind listed below,
// while the corner separates the boxes from the rounded or pointed shapes.
TEST_P(PartShapes, EachKindOfPartHasItsOwnShape) {
  sprite("part", {0, 0, 0}, {1, 0, 0, 1}, {2, 1})->setKind(GetParam().kind);
  Texture t = shot();
  EXPECT_EQ(at(t, 400, 200), kRed);
  EXPECT_EQ(at(t, 303, 153) == kRed, GetParam().cornerFilled);  // 3 pixels inside the top-left corner
}

// The last argument turns the case's name into the end of the test's name, so the names must be
// unique and hold only letters and digits, or underscores.
INSTANTIATE_TEST_SUITE_P(
    Drawing, PartShapes,
    ::testing::Values(KindCase{"Metal", PartKind::Metal, true},
                      KindCase{"Magazine", PartKind::Magazine, true},
                      KindCase{"Plain", PartKind::Plain, true}, KindCase{"Grip", PartKind::Grip, false},
                      KindCase{"Round", PartKind::Round, false}, KindCase{"Case", PartKind::Case, false},
                      KindCase{"Flash", PartKind::Flash, false}, KindCase{"Smoke", PartKind::Smoke, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The object is built without sprite(), since that helper would set a placeholder colour.
TEST_F(Drawing, APartLeftWithoutAPlaceholderColourShowsItsSpritesColour) {
  Object* o = CreateObject("part");
  o->AddComponent<SpriteRenderer>(makeSolidSprite("part", {1, 1}, {0, 1, 0, 1}));
  EXPECT_EQ(at(shot(), 400, 200), kGreen);
}

// Turned by 45 degrees, the 2 x 2 face becomes a diamond reaching 1.414 units, or 141 pixels, from
// the centre, so its top is at y 59. Pixel (310, 110) is 90 away both ways: inside the unturned
// square, but 90 + 90 is more than 141, so outside the diamond. White times blue leaves blue.
TEST_F(Drawing, AMeshIsItsBoxInItsColourTimesItsMaterial) {
  Object* o = CreateObject("barrel");
  o->setLocalEulerAngles({0, 0, 45});
  auto* m = o->AddComponent<MeshRenderer>(glm::vec3(2, 2, 2));
  m->setPlaceholderColor({1, 1, 1, 1});
  m->setMaterial(Material("blued", {0, 0, 1, 1}));
  Texture t = shot();
  EXPECT_EQ(at(t, 400, 200), kBlue);
  EXPECT_EQ(at(t, 400, 65), kBlue);    // a corner turned up: 141 pixels above the centre
  EXPECT_EQ(at(t, 310, 110), kBlack);  // where the unturned box's corner was
}

TEST_F(Drawing, APictureWithPixelsIsDrawnAndAFlipMirrorsIt) {
  auto picture = std::make_shared<Texture>();  // red on the left, green on the right
  picture->width = 20;
  picture->height = 10;
  // i % 20 is the column and i / 20 the row: columns 0 to 9 are red, 10 to 19 green. The 200
  // pixels of four bytes make the 800 bytes that width and height call for.
  for (int i = 0; i < 200; ++i)
    picture->rgba.insert(picture->rgba.end(),
                         {uint8_t(i % 20 < 10 ? 255 : 0), uint8_t(i % 20 < 10 ? 0 : 255), 0, 255});
  Object* o = CreateObject("badge");
  auto* r = o->AddComponent<SpriteRenderer>(std::make_shared<Sprite>(Sprite{"badge", picture, {200, 100}}));
  Texture t = shot();
  EXPECT_EQ(at(t, 360, 200), kRed);
  EXPECT_EQ(at(t, 440, 200), kGreen);
  // Only the renderer is changed, not the texture, so the next shot must mirror the picture while
  // drawing it.
  r->setFlipX(true);
  t = shot();
  EXPECT_EQ(at(t, 360, 200), kGreen);
  EXPECT_EQ(at(t, 440, 200), kRed);
}

// The screen-space UI over the world, on a canvas over the whole screen.
struct UiDrawing : Drawing {
  Object* canvas = nullptr;
  // The base SetUp loads the scene and sets the screen size, so it has to run before the canvas is
  // made.
  void SetUp() override {
    Drawing::SetUp();
    canvas = CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // Places an element by its offset from the canvas's centre, with sizes in pixels. Size {300, 80}
  // at {0, 0} covers x 250..550 and y 160..240; size {300, 300} at {200, 0} covers x 450..750.
  Object* element(const std::string& name, glm::vec2 offset, glm::vec2 size) {
    Object* o = CreateObject(name, canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->setSize(size);
    rt->setAnchoredPosition(offset);
    return o;
  }
};

TEST_F(UiDrawing, AnImageIsARoundedRectangleOverTheWorld) {
  // This sprite fills the whole 8 x 4 view, so a pixel the panel leaves open reads blue rather
  // than the black of an empty screen.
  sprite("under", {0, 0, 0}, {0, 0, 1, 1}, {8, 4});
  element("panel", {0, 0}, {200, 100})->AddComponent<Image>()->color = {1, 0, 0, 1};
  Texture t = shot();
  EXPECT_EQ(at(t, 400, 200), kRed);
  EXPECT_EQ(at(t, 301, 151), kBlue);  // the rounded corner lets the world show
  EXPECT_EQ(at(t, 310, 200), kRed);
}

TEST_F(UiDrawing, APictureOfAModelShowsItsShownPartsFittedIntoThePicture) {
  Object* holder = CreateObject("holder");
  // The model hangs under an inactive holder, so it does not appear in the world, yet drawModel
  // must still show it: activity counts from the model's root down, not above it.
  holder->SetActive(false);
  Object* rifle = CreateObject("rifle", holder);
  auto part = [&](const char* name, Object* parent, glm::vec3 at, glm::vec2 size, Color c) {
    Object* o = CreateObject(name, parent);
    o->setLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>(makeSolidSprite(name, size, c));
    r->setPlaceholderColor(c);
    return r;
  };
  part("body", rifle, {0, 0, 0}, {4, 1}, {1, 0, 0, 1});
  part("clip", rifle, {0, -1, 0}, {0.5f, 1}, {0, 0, 1, 1});
  part("round", rifle, {1, 0, -0.1f}, {0.2f, 0.2f}, {0, 1, 0, 1})->setEnabled(false);  // hidden
  Object* away = CreateObject("silencer", rifle);
  away->SetActive(false);
  // If this inactive tube were counted it would stretch the model to x 6.5, and the scale and the
  // sample points below would no longer fit.
  part("tube", away, {6, 0, -0.1f}, {1, 0.4f}, {0, 1, 0, 1});
  auto picture = makeSolidSprite("page", {4, 2}, {0.5f, 0.5f, 0.5f, 1});  // 400 x 200 pixels
  // This stores a list of parts in the texture. The body and the clip make the two parts; the
  // switched-off round and the tube under an inactive object are dropped.
  drawModel(*rifle, *picture->texture);
  ASSERT_TRUE(picture->texture->drawing);
  EXPECT_EQ(picture->texture->drawing->parts.size(), 2u);

  element("page", {0, 0}, {400, 200})->AddComponent<Image>()->sprite = picture;  // x 200..600, y 100..300
  Texture t = shot();
  // The model, 4 x 2 units, fills the picture less its margins: 88 pixels a unit.
  EXPECT_EQ(at(t, 300, 156), kRed);
  // The shown parts span x -2..2 and y -1.5..0.5, so the model's middle, (0, -0.5), goes to pixel
  // (400, 200). The round at (1, 0) would then be at 400 + 88 and 200 - 44. It is nearer than the
  // body, so green would show here if it were drawn.
  EXPECT_EQ(at(t, 488, 156), kRed) << "the hidden round is not drawn";
  EXPECT_EQ(at(t, 400, 250), kBlue);
  EXPECT_EQ(at(t, 440, 250), Rgb(54, 54, 54)) << "a dark card of the picture's own colour";
  EXPECT_EQ(at(t, 150, 200), kBlack);
  EXPECT_EQ(picture->texture->rgba.size(), 400u * 200u * 4u) << "painted into the picture once, and kept";
}

// Pixel 460 is 60 right of the centre, past the unturned square's edge at 450 but within the
// diamond's 71. Pixel (345, 145) is 55 away both ways, and 110 is more than 71, so it lies in the
// bounding box but outside the shape.
TEST_F(UiDrawing, ATurnedImageIsItsTurnedShapeNotTheBoxAroundIt) {
  Object* o = element("diamond", {0, 0}, {100, 100});
  o->AddComponent<Image>()->color = {0, 1, 0, 1};
  o->setLocalEulerAngles({0, 0, 45});  // its corners at 400 +- 71, 200 +- 71
  Texture t = shot();
  EXPECT_EQ(at(t, 400, 200), kGreen);
  EXPECT_EQ(at(t, 460, 200), kGreen);
  EXPECT_EQ(at(t, 345, 145), kBlack) << "the corner of the box around it stays clear";
}

// The bar covers x 200..600, and a fill of 0.5 leaves 200..400. Pixel 300 is in the kept half, 500
// in the dropped one.
TEST_F(UiDrawing, AnImageFilledHalfwayCoversItsLeftHalf) {
  auto* img = element("bar", {0, 0}, {400, 50})->AddComponent<Image>();
  img->color = {0, 1, 0, 1};
  img->setFillAmount(0.5f);
  Texture t = shot();
  EXPECT_EQ(at(t, 300, 200), kGreen);
  EXPECT_EQ(at(t, 500, 200), kBlack);
}

// The sample at (260, 160) is 10 pixels in from the button's top-left corner. The first picture is
// kept so that the faded shade can be compared with the normal one.
TEST_F(UiDrawing, AButtonWithoutAnImageIsStillAShapeWithItsLabel) {
  Object* b = element("btn", {0, 0}, {300, 100});
  b->AddComponent<Button>();
  Texture t = shot();
  EXPECT_NE(at(t, 260, 160), kBlack);
  b->GetComponent<Button>()->interactable = false;
  EXPECT_NE(at(shot(), 260, 160), at(t, 260, 160));  // a button that does not answer shows faded
}

TEST_F(UiDrawing, TheTextFieldBeingEditedIsOutlined) {
  Object* o = element("name", {0, 0}, {300, 80});
  // A black field on a black background leaves the outline as the only thing that can light the
  // pixels at the edge.
  o->AddComponent<Image>()->color = {0, 0, 0, 1};
  o->AddComponent<InputField>();
  auto edgeLit = [](const Texture& t) {
    int lit = 0;
    // The field's left edge is at x 250. Scanning two pixels to either side finds the outline
    // whether it is drawn inside, outside or across the edge.
    for (int x = 248; x <= 252; ++x) lit += at(t, x, 200) != kBlack;
    return lit;
  };
  EXPECT_EQ(edgeLit(shot()), 0);
  d.clickUI("name");
  EXPECT_GT(edgeLit(shot()), 0);
}

TEST_F(UiDrawing, ATextIsDrawnInsideItsRectangle) {
  auto* text = element("label", {0, 0}, {300, 80})->AddComponent<Text>("29/30");
  text->color = {1, 1, 1, 1};
  text->fontSize = 40;
  text->alignment = TextAlign::MiddleCenter;
  Texture t = shot();
  int lit = 0, outside = 0;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) {
      bool inRect = x >= 250 && x < 550 && y >= 160 && y < 240;
      // The conditional picks which of the two counters is increased. Softened glyph edges count
      // too, since whatever differs from black is taken as lit.
      if (at(t, x, y) != kBlack) (inRect ? lit : outside) += 1;
    }
  // A loose floor, since the exact number of lit pixels depends on the font.
  EXPECT_GT(lit, 200);
  EXPECT_EQ(outside, 0);
}

// The view covers x 300..500 and its page x 100..700, so pixel 200 is on the page but outside the
// view.
TEST_F(UiDrawing, AScrollViewShowsItsContentOnlyInsideItself) {
  Object* view = element("view", {0, 0}, {200, 100});
  view->AddComponent<ScrollRect>();
  Object* page = CreateObject("page", view);
  auto* rt = page->AddComponent<RectTransform>();
  rt->setSize({600, 100});
  page->AddComponent<Image>()->color = {1, 0, 0, 1};
  Texture t = shot();
  EXPECT_EQ(at(t, 400, 200), kRed);
  EXPECT_EQ(at(t, 200, 200), kBlack);  // the page runs on past the view, hidden
}

// The button covers y 10..50 counted from the top. Row 386 is row 14 counted from the bottom, so
// it would light up if the pass measured y from the lower edge.
TEST_F(UiDrawing, TheGuiPassIsDrawnFromTheTopLeftCorner) {
  struct Console : Component {
    ENG_COMPONENT(Console)
   public:
    void OnGUI() override { Gui::button({10, 10, 100, 40}, "Show"); }
  };
  CreateObject("console")->AddComponent<Console>();
  d.frame();
  Texture t = shot();
  EXPECT_NE(at(t, 60, 14), kBlack);
  EXPECT_EQ(at(t, 60, 386), kBlack);
}

// The window's painter on a screen of its own: a picture that stands still
// is drawn once, and what moves wholly under an opaque panel changes nothing
// drawn.
struct Repainting : UiDrawing {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  std::unique_ptr<draw::Painter> painter = std::make_unique<draw::Painter>(renderer);
  ~Repainting() override {
    // Members are destroyed after this body has run, so the painter must be released by hand
    // before the renderer it draws with, and the renderer before its surface.
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
  }
  // Runs a frame and returns whether the painter drew anew. With always set, it has to draw even
  // if nothing changed.
  bool paint(bool always = false) {
    d.frame();
    return painter->paint(d.engine(), always);
  }
  Rgb shown(int x, int y) const {
    // The RGBA32 format puts red, green and blue in the first three bytes on any machine. Rows are
    // stepped by pitch, which may be larger than four times the width.
    const auto* p = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
};

// The panel covers x 450..750 and y 50..350. The sprite starts at x 600..700, y 150..250 and moves
// to x 610..710, y 140..240, still wholly beneath it, so no redraw is due. At x 150..250 it is
// clear of the panel.
TEST_F(Repainting, AStillPictureIsDrawnOnceAndWhatShowsOfAChangeDrawsItAgain) {
  SpriteRenderer* under = sprite("under", {2.5f, 0, 0}, {0, 0, 1, 1});
  element("panel", {200, 0}, {300, 300})->AddComponent<Image>()->color = {1, 0, 0, 1};
  EXPECT_TRUE(paint()) << "the first picture";
  EXPECT_EQ(shown(650, 200), kRed);
  EXPECT_FALSE(paint()) << "nothing changed";
  under->gameObject().setLocalPosition({2.6f, 0.1f, 0});
  EXPECT_FALSE(paint()) << "it moved under the panel, which covers it";
  EXPECT_EQ(shown(650, 200), kRed);
  under->gameObject().setLocalPosition({-2, 0, 0});
  EXPECT_TRUE(paint()) << "it came out";
  EXPECT_EQ(shown(200, 200), kBlue);
  EXPECT_FALSE(paint());
  EXPECT_TRUE(paint(true)) << "the window lost its picture";
  EXPECT_EQ(shown(200, 200), kBlue);
  EXPECT_EQ(shown(650, 200), kRed);
}

// With no camera there is no background colour to read, so the test asks only that the corner is
// not black. The panel stands in the middle of the 400 x 200 screen.
TEST(DrawingWithoutACamera, ShowsAPlainBackgroundAndTheUi) {
  TestDriver d([](Engine& e) {
    e.registerScene(0, "s", [] {
      Object* c = CreateObject("Canvas");
      c->AddComponent<Canvas>()->fitScreen();
      Object* o = CreateObject("panel", c);
      o->AddComponent<RectTransform>()->setSize({100, 100});
      o->AddComponent<Image>()->color = {1, 0, 0, 1};
    });
  });
  d.setScreen(400, 200);
  d.load(0);
  d.frame();
  auto t = draw::capture(d.engine());
  // An ASSERT, because the lines below dereference the optional.
  ASSERT_TRUE(t);
  EXPECT_EQ(at(*t, 200, 100), kRed);
  EXPECT_NE(at(*t, 10, 10), kBlack);
}

// The lines a text shows on an 800 x 400 screen.
struct TextLayout : ::testing::Test {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  std::unique_ptr<draw::Frame> frame = std::make_unique<draw::Frame>(renderer);
  std::unique_ptr<draw::TextPainter> painter = std::make_unique<draw::TextPainter>(*frame);
  ~TextLayout() override {
    // The text painter refers to the frame, the frame to the renderer and the renderer to the
    // surface, so they are released in that order.
    painter.reset();
    frame.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
  }
  // Adds up bytes, not characters: a character outside ASCII counts more than once.
  static size_t shown(const std::vector<std::string>& lines) {
    size_t n = 0;
    for (const auto& l : lines) n += l.size();
    return n;
  }
};

TEST_F(TextLayout, TextsWrapAtBlanksAndLineEnds) {
  if (!painter->available()) GTEST_SKIP() << "no font";
  EXPECT_EQ(painter->linesShown("29/30", 40, 300, true), std::vector<std::string>{"29/30"});
  // The blank at which a line breaks belongs to neither line.
  EXPECT_EQ(painter->linesShown("HOLD THE TRIGGER", 20, 120, true),
            (std::vector<std::string>{"HOLD THE", "TRIGGER"}));
  EXPECT_EQ(painter->linesShown("one\ntwo", 20, 300, false), (std::vector<std::string>{"one", "two"}));
  // Ten equal letters on four lines means three fit across: 3, 3, 3 and 1.
  EXPECT_EQ(painter->linesShown("WWWWWWWWWW", 20, 60, true).size(), 4u);  // a word too wide is broken
}

TEST_F(TextLayout, ALongTextIsCutToWhatTheScreenCanShow) {
  if (!painter->available()) GTEST_SKIP() << "no font";
  // One character in three bytes of UTF-8, so the check below compares the last three bytes of the
  // last line.
  const std::string cut = "\xE2\x80\xA6";
  for (bool wrap : {true, false}) {
    auto repeated = [](const std::string& piece) {
      std::string all;
      for (int i = 0; i < 100000; ++i) all += piece;
      return all;
    };
    // Three ways to be too long: a single word without blanks, words with blanks to break at, and
    // a great many short lines. They run from 500,000 to 1,500,000 bytes, and the cut must hold
    // with wrapping on and off.
    for (const std::string& name :
         {std::string(1000000, 'W'), repeated("Desktop Player "), repeated("line\n")}) {
      auto lines = painter->linesShown(name, 20, 300, wrap);
      ASSERT_FALSE(lines.empty());
      // At size 20 a 400 pixel screen holds 20 lines, and two more are allowed: 22 at most.
      EXPECT_LE(lines.size(), 400u / 20u + 2u) << wrap;
      EXPECT_LT(shown(lines), 8192u) << wrap;
      EXPECT_EQ(lines.back().substr(lines.back().size() - cut.size()), cut) << wrap << " " << lines.back();
    }
  }
  // An unwrapped line stops at the screen's edge, and the next line still shows.
  auto lines = painter->linesShown(std::string(300000, 'a') + "\nend", 20, 300, false);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "end");
}

TEST_F(UiDrawing, AVeryLongPlayerNameIsDrawnDownToTheScreensEdge) {
  auto* text = element("txt_player_name", {0, 100}, {300, 40})->AddComponent<Text>(std::string(1000000, 'W'));
  text->color = {1, 1, 1, 1};
  text->fontSize = 20;
  text->alignment = TextAlign::UpperLeft;
  Texture t = shot();
  int lowRows = 0;  // the name runs on below its rectangle to the bottom
  // The rectangle covers y 80..120, so letters in the last 20 rows show that the text was not
  // clipped to it.
  for (int y = 380; y < 400; ++y)
    for (int x = 250; x < 550; ++x) lowRows += at(t, x, y) != kBlack;
  EXPECT_GT(lowRows, 50);
  EXPECT_EQ(at(t, 700, 300), kBlack);  // and only as wide as its rectangle
}

}  // namespace
