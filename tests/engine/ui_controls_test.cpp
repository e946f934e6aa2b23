/*
 * Works buttons, toggles, sliders and text fields through simulated clicks, drags and keys or
 * straight from code, and checks what they report. Reports take two ways: a binding calls an
 * operation of the Settings component by its name, and a listener is a function added at run time.
 * The Controls fixture builds the canvas and the target; its calls() hands over the noted
 * operations and empties the list, so a check sees what came since the last one.
 */
#include <gtest/gtest.h>

#include "ui_kit.h"

using namespace eng;

namespace {

// What the scene binds the controls to.
struct Settings : Component {
  ENG_COMPONENT(Settings)
 public:
  std::vector<std::string> calls;
  void ClickPlay() { calls.push_back("ClickPlay"); }
  void LoadScene(int i) { calls.push_back("LoadScene " + std::to_string(i)); }
  void VibrationOnOff(bool on) { calls.push_back(std::string("VibrationOnOff ") + (on ? "on" : "off")); }
  // The cast cuts off the fraction, so 49.9 would be noted as 49; the slider bound to this keeps
  // whole values.
  void SliderText(float v) { calls.push_back("SliderText " + std::to_string(static_cast<int>(v))); }
  void RenamePlayer(std::string name) { calls.push_back("RenamePlayer " + name); }
  // Bindings look operations up by these names. The argument comes from the binding itself, as the
  // 4 for LoadScene, or from the event, as the state of a toggle or the text of a field.
  static OpTable MakeOps() {
    return {{"ClickPlay", &Settings::ClickPlay},
            {"LoadScene", &Settings::LoadScene},
            {"VibrationOnOff", &Settings::VibrationOnOff},
            {"SliderText", &Settings::SliderText},
            {"RenamePlayer", &Settings::RenamePlayer}};
  }
};

// The scene holds the root and the settings, the fixture just points at them. After destroying the
// settings object a test must not use calls(), which reads through that pointer.
struct Controls : ::testing::Test {
  TestDriver d = kit::emptyScene();
  Object* root = nullptr;
  Settings* settings = nullptr;
  void SetUp() override {
    kit::start(d);
    root = kit::canvas();
    settings = CreateObject("settings")->AddComponent<Settings>();
  }
  template <class T, class... A>
  T* control(const std::string& name, glm::vec2 offset, A&&... args) {
    // All controls are 120 x 40. One at offset {0, 0} lies around the middle of the 800 x 500
    // screen, from 340 to 460 across, and an offset of 100 down keeps a second one clear of it.
    return kit::element(name, root, offset, {120, 40})->AddComponent<T>(std::forward<A>(args)...);
  }
  std::vector<std::string> calls() { return std::exchange(settings->calls, {}); }
};

TEST_F(Controls, AClickOnAButtonByNameCallsTheOperationItsBindingNames) {
  auto* play = control<Button>("btn_play", {0, 0});
  play->onClick.bind(settings, "ClickPlay");
  auto* level = control<Button>("btn_level", {0, 100});
  level->onClick.bind(settings, "LoadScene", 4);
  int runTime = 0;
  level->onClick.addListener([&] { ++runTime; });
  d.clickUI("btn_play");
  d.clickUI("btn_level");
  EXPECT_EQ(calls(), (std::vector<std::string>{"ClickPlay", "LoadScene 4"}));
  EXPECT_EQ(runTime, 1);
  level->onClick.removeAllListeners();
  d.clickUI("btn_level");
  EXPECT_EQ(runTime, 1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"LoadScene 4"}));  // the scene's binding stays
}

TEST_F(Controls, AButtonClicksOnlyWhenInteractableAndEnabled) {
  auto* fire = control<Button>("btn_fire", {0, 0});
  fire->onClick.bind(settings, "ClickPlay");
  // Each of the two switches is off once while the other is on; the single click at the end comes
  // with both on.
  fire->interactable = false;
  d.clickUI("btn_fire");
  fire->interactable = true;
  fire->setEnabled(false);
  d.clickUI("btn_fire");
  EXPECT_TRUE(calls().empty());
  fire->setEnabled(true);
  d.clickUI("btn_fire");
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(Controls, AToggleSetFromCodeFiresItsChangeOnlyOnARealChange) {
  auto* vibration = control<Toggle>("vibration", {0, 0}, true);
  vibration->onValueChanged.bind(settings, "VibrationOnOff");
  // The toggle was created switched on, so this changes nothing and must call nothing.
  vibration->setIsOn(true);
  EXPECT_TRUE(calls().empty());
  vibration->setIsOn(false);
  EXPECT_EQ(calls(), (std::vector<std::string>{"VibrationOnOff off"}));
  d.clickUI("vibration");
  EXPECT_TRUE(vibration->isOn());
  EXPECT_EQ(calls(), (std::vector<std::string>{"VibrationOnOff on"}));
}

TEST_F(Controls, ASliderKeepsItsValueInRangeAndWholeWhenAsked) {
  struct Case {
    float min, max;
    bool whole;
    float set, value;
  };
  // A whole slider stays on whole numbers inside its range: between 0.5 and 3.7, setting 0.6 gives
  // 1 and setting 9 gives 3, since 4 would lie above the maximum. NAN ends at 0, the minimum here.
  std::vector<Case> cases = {
      {0, 100, false, 50.5f, 50.5f}, {0, 100, false, 140, 100}, {0, 100, false, -3, 0},
      {0, 100, true, 50.5f, 51},     {0, 100, true, 49.4f, 49}, {0.5f, 3.7f, true, 0.6f, 1},
      {0.5f, 3.7f, true, 9, 3},      {0, 1, false, NAN, 0},
  };
  for (const Case& c : cases) {
    // This slider belongs to no object, so its limits have to work without a scene.
    Slider s(c.min, c.max, c.min, c.whole);
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.value) << c.min << ".." << c.max << (c.whole ? " whole, " : ", ") << c.set;
  }
}

TEST_F(Controls, ASliderReportsRealChangesAlsoFromCodeWithItsValue) {
  auto* slow = control<Slider>("sli_slow", {0, 0}, 0.f, 100.f, 30.f, true);
  slow->onValueChanged.bind(settings, "SliderText");
  slow->setValue(30);
  EXPECT_TRUE(calls().empty());
  slow->setValue(100);    // the stored 100 ...
  slow->setMaxValue(80);  // ... limited to a lower maximum
  EXPECT_EQ(calls(), (std::vector<std::string>{"SliderText 100", "SliderText 80"}));
  d.clickUI("sli_slow");  // the middle of the track
  // Half of the track now means 40, as the range was cut to 0..80 above.
  EXPECT_FLOAT_EQ(slow->value(), 40.f);
  d.drag({{340, 250}, {460, 250}}, 4);  // from its left end to its right end
  EXPECT_FLOAT_EQ(slow->value(), 80.f);
}

TEST_F(Controls, AnInputFieldHandsItsTextToTheEndOfEditEvent) {
  auto* name = control<InputField>("name field", {0, 0});
  name->onEndEdit.bind(settings, "RenamePlayer");
  std::string seen;
  name->onEndEdit.addListener([&](const std::string& t) { seen = t; });
  name->text = "Marko";
  // The text is a plain member, so assigning it reports nothing; endEdit() does, here even without
  // a click into the field first.
  name->endEdit();
  EXPECT_EQ(calls(), (std::vector<std::string>{"RenamePlayer Marko"}));
  EXPECT_EQ(seen, "Marko");
}

// Adds a field that already holds a text, notes each finished edit in `ended`, and puts a button
// below as a place to press outside the field.
struct Typing : Controls {
  InputField* field = nullptr;
  std::vector<std::string> ended;
  void SetUp() override {
    // The base has to be set up first, since control() needs its canvas.
    Controls::SetUp();
    field = control<InputField>("gun_name", {0, 0});
    // This Text shows what the field holds. With raycastTarget off it is left out when a click
    // looks for its target, so the field gets it.
    field->gameObject().AddComponent<Text>()->raycastTarget = false;
    field->text = "ADD NAME";
    field->onEndEdit.addListener([this](const std::string& t) { ended.push_back(t); });
    control<Button>("btn_next", {0, 100});
  }
  void type(const std::string& text) {
    d.input().typeText(text);
    d.frame();
  }
  // The frame between down and up lets the press be seen before the release.
  void key(const char* name) {
    d.keyDown(name);
    d.frame();
    d.keyUp(name);
    d.frame();
  }
  std::string shown() { return field->gameObject().GetComponent<Text>()->text; }
};

TEST_F(Typing, AClickSelectsTheWholeTextSoTypingReplacesItThenAddsToIt) {
  type("x");
  EXPECT_EQ(field->text, "ADD NAME") << "nothing is typed into a field that is not being edited";
  d.clickUI("gun_name");
  EXPECT_TRUE(field->isFocused());
  type("Old ");
  type("Faithful");
  EXPECT_EQ(field->text, "Old Faithful");
  EXPECT_EQ(shown(), "Old Faithful");
  EXPECT_TRUE(ended.empty());
  // Return ends the edit with one report of the whole text and takes the focus away, which is why
  // the "!" below goes nowhere.
  key("Return");
  EXPECT_EQ(ended, (std::vector<std::string>{"Old Faithful"}));
  EXPECT_FALSE(field->isFocused());
  type("!");
  EXPECT_EQ(field->text, "Old Faithful");
}

TEST_F(Typing, BackspaceErasesOneCharacterAndControlCharactersAreLeftOut) {
  d.clickUI("gun_name");
  key("Backspace");
  EXPECT_EQ(field->text, "") << "the selected text goes at once";
  type("Ne\x01\x7Fo\n\xC5\xA1");  // a control character, a delete, a line end and an s with a caron
  EXPECT_EQ(field->text, "Neo\xC5\xA1");
  // The last character is the two bytes C5 A1 in UTF-8. One Backspace has to take both, or half a
  // character would stay behind.
  key("Backspace");
  EXPECT_EQ(field->text, "Neo");
  key("Backspace");
  EXPECT_EQ(shown(), "Ne");
}

TEST_F(Typing, APressElsewhereEndsTheEditAndAFieldThatGoesAwayEndsItSilently) {
  d.clickUI("gun_name");
  type("Rex");
  d.clickUI("btn_next");
  EXPECT_EQ(ended, (std::vector<std::string>{"Rex"}));
  EXPECT_FALSE(field->isFocused());

  d.clickUI("gun_name");
  d.clickUI("gun_name");  // a second click on it keeps the edit
  EXPECT_TRUE(field->isFocused());
  // Switched off in the middle of an edit, the field loses its focus in the next frame without a
  // report: `ended` still holds just the "Rex" from before.
  field->gameObject().SetActive(false);
  d.frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Controls, ABindingWhoseTargetIsGoneSendsNothing) {
  auto* play = control<Button>("btn_play", {0, 0});
  play->onClick.bind(settings, "ClickPlay");
  Destroy(&settings->gameObject());
  // This frame lets the destruction take effect before the click.
  d.frame();
  d.clickUI("btn_play");
  // The noted calls went with the settings object, so the test looks at the error count instead.
  EXPECT_EQ(d.errors(), 0u);
}

}  // namespace
