// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/control/program_name.h"
#include "gridkit/host/error.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "support/error_of.h"

namespace gridkit::host {
namespace {

using Log = std::vector<std::string>;
using test_support::ErrorOf;

// A user control with one box; it writes down its life cycle and the box's
// events, and lets a test hook the box's KeyPress.
class RecordingControl : public UserControl {
 public:
  // These are static so that a test can set them before the engine constructs the control. The
  // fixture's SetUp points log at its own log, and TearDown resets it to null.
  static inline Log* log = nullptr;
  // The failure switches outlive a test, so each test that sets one resets it after placing the
  // control.
  static inline bool failInitialize = false;
  static inline bool failInit = false;

  // The box is added to the site in the constructor, before Initialize runs, so "construct" is
  // always the first log entry.
  explicit RecordingControl(ControlSite& site) : site_(site), box_(site.AddTextBox("Box")) {
    Note("construct");
    box_.events.GotFocus = [this] { Note("Box.GotFocus"); };
    box_.events.LostFocus = [this] { Note("Box.LostFocus"); };
    box_.events.Validate = [this](bool& cancel) {
      Note("Box.Validate");
      // When cancelValidate is true, the focus stays in Box; CancelledValidateKeepsTheFocus checks
      // this.
      cancel = cancelValidate;
    };
    box_.events.KeyDown = [this](int16_t& code, int16_t&) {
      Note("KeyDown " + std::to_string(code));
    };
    box_.events.KeyPress = [this](int16_t& code) {
      Note("KeyPress " + std::to_string(code));
      // The note comes before the hook, so the KeyPress is logged even when the hook throws or
      // queues keys.
      if (onKeyPress) onKeyPress(code);
    };
    box_.events.KeyUp = [this](int16_t& code, int16_t&) { Note("KeyUp " + std::to_string(code)); };
    // Change fires after the edit, so the logged text already includes the key.
    box_.events.Change = [this] { Note("Change " + box_.Text()); };
  }

  // The life-cycle tests expect this width, as "Resize 1200".
  Size DesignedSize() const override { return {1200, 300}; }
  void Initialize() override {
    Note("Initialize");
    if (failInitialize) throw Error::Standard(err::kInvalidCall);
  }
  void InitProperties() override {
    Note("InitProperties");
    if (failInit) throw Error::Standard(err::kInvalidCall);
  }
  void ReadProperties(PropertyBag& bag) override {
    // A bag without Text logs "ReadProperties " with an empty text, as the reload test expects.
    Note("ReadProperties " + ToText(bag.ReadProperty("Text", std::string())));
  }
  void Resize() override { Note("Resize " + std::to_string(site_.Surface().Width())); }
  void Show() override { Note("Show"); }
  void GotFocus() override { Note("GotFocus"); }
  void ExitFocus() override { Note("ExitFocus"); }
  // Text is answered from the box; every other name goes to the base class.
  PropertyValue GetProperty(std::string_view name) const override {
    if (name == "Text") return box_.Text();
    return UserControl::GetProperty(name);
  }
  // "Echo"(x) doubles x in place and gives its old value; "Queue"(keys)
  // sends the keys, as a public method such as a key filter may.
  PropertyValue CallMethod(std::string_view name, std::span<PropertyValue> args) override {
    // args is a span over the caller's vector, so writing args[0] changes the caller's value: 21
    // comes back as the result, and the vector then holds 42.
    if (name == "Echo" && args.size() == 1) {
      const PropertyValue old = args[0];
      args[0] = ToInt32(old) * 2;
      return old;
    }
    if (name == "Queue" && args.size() == 1) {
      // SendKeys only queues keys. When they run depends on the caller, as
      // KeysQueuedOutsideAKeystrokeRunWhenTheCallReturns shows.
      site_.SendKeys(ToText(args[0]));
      return Empty{};
    }
    return UserControl::CallMethod(name, args);
  }

  TextBox& Box() { return box_; }
  ControlSite& Site() { return site_; }
  bool cancelValidate = false;
  std::function<void(int16_t&)> onKeyPress;

 private:
  // When no log is attached, entries are dropped.
  void Note(const std::string& what) {
    if (log) log->push_back(what);
  }
  ControlSite& site_;
  TextBox& box_;
};

class FormEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordingControl::log = &log; }
  void TearDown() override { RecordingControl::log = nullptr; }

  // The recording control between two plain boxes.
  RecordingControl& PlaceThree() {
    // Placed in the order First, Rec, Last. The focus tests rely on this as the tab order.
    engine::FormTextBox& first = form.PlaceTextBox("First");
    RecordingControl& control = form.PlaceNew<RecordingControl>("Rec");
    engine::FormTextBox& last = form.PlaceTextBox("Last");
    for (engine::FormTextBox* box : {&first, &last}) {
      // Each box's handlers capture their own name by value, so the log tells the two boxes apart.
      const std::string name = box == &first ? "First" : "Last";
      box->events.GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
      box->events.LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
      box->events.Validate = [this, name](bool&) { log.push_back(name + ".Validate"); };
    }
    // Cleared so that the entries from placing the controls stay out of each test's expected log.
    log.clear();
    return control;
  }

  engine::FormTextBox& BoxOf(RecordingControl& control) {
    // This cast only holds if the form's sites create their text boxes as engine::FormTextBox.
    return static_cast<engine::FormTextBox&>(control.Box());
  }

  // messages is declared before form, so it is built before the engine that is given it.
  ScriptedMessageBox messages;
  engine::FormEngine form{messages};
  Log log;
};

TEST_F(FormEngineTest, NewAndSavedControlsRunTheirLifeCycleAtTheDesignedSize) {
  form.PlaceNew<RecordingControl>("New");
  // A new control runs: construct, Initialize, InitProperties, a Resize at the designed width of
  // 1200, then Show.
  EXPECT_EQ(log, (Log{"construct", "Initialize", "InitProperties", "Resize 1200", "Show"}));
  log.clear();
  PropertyBag bag;
  bag.WriteProperty("Text", std::string("12"), std::string());
  form.PlaceSaved<RecordingControl>("Saved", bag);
  // A saved control runs ReadProperties in place of InitProperties; here the bag's Text, "12", is
  // read.
  EXPECT_EQ(log, (Log{"construct", "Initialize", "ReadProperties 12", "Resize 1200", "Show"}));
}

TEST_F(FormEngineTest, AControlWhoseInitializeFailsIsNotPlaced) {
  form.PlaceTextBox("First");
  RecordingControl::failInitialize = true;
  // An error in Initialize propagates out of PlaceNew.
  EXPECT_THROW(form.PlaceNew<RecordingControl>("Rec"), Error);
  RecordingControl::failInitialize = false;
  EXPECT_EQ(form.SiteNamed("Rec"), nullptr);
  form.PlaceNew<RecordingControl>("Rec");  // the name is free again
  form.FocusControl("First");
  form.Tab();
  // A Tab from First lands on Rec's box, so the failed attempt left nothing in the tab order.
  EXPECT_EQ(form.Focused(), form.SiteNamed("Rec")->TextBoxes().front());
}

TEST_F(FormEngineTest, AnErrorLaterInTheLifeCycleIsShownAndTheControlStays) {
  RecordingControl::failInit = true;
  // An error in InitProperties does not propagate. The life cycle finishes, and error 5 is shown
  // in a message box.
  form.PlaceNew<RecordingControl>("Rec");
  RecordingControl::failInit = false;
  EXPECT_EQ(log, (Log{"construct", "Initialize", "InitProperties", "Resize 1200", "Show"}));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Run-time error '5':\n\nInvalid procedure call or argument");
  EXPECT_NE(form.SiteNamed("Rec"), nullptr);
}

TEST_F(FormEngineTest, ResizingTheSurfaceResizesTheControlOnlyWhenTheSizeChanges) {
  RecordingControl& control = form.PlaceNew<RecordingControl>("Rec");
  log.clear();
  control.Site().Surface().setWidth(2000);
  // The second call sets the same width, so only one Resize is logged.
  control.Site().Surface().setWidth(2000);
  EXPECT_EQ(log, Log{"Resize 2000"});
}

TEST_F(FormEngineTest, FocusMovesWithValidateLostFocusExitAndGotFocus) {
  RecordingControl& control = PlaceThree();
  form.FocusControl("First");
  form.Tab();
  form.Tab();
  // Leaving First gives Validate and then LostFocus. Entering the control raises the control's
  // GotFocus before its box's GotFocus. Leaving the box raises Validate and LostFocus, then the
  // control's ExitFocus, then Last.GotFocus.
  EXPECT_EQ(log,
            (Log{"First.GotFocus", "First.Validate", "First.LostFocus", "GotFocus", "Box.GotFocus",
                 "Box.Validate", "Box.LostFocus", "ExitFocus", "Last.GotFocus"}));
  EXPECT_EQ(form.Focused(), form.TextBoxNamed("Last"));
  form.Tab();
  EXPECT_EQ(form.Focused(), form.TextBoxNamed("First")) << "Tab wraps round";
  (void)control;
}

TEST_F(FormEngineTest, CancelledValidateKeepsTheFocus) {
  RecordingControl& control = PlaceThree();
  form.Focus(BoxOf(control));
  control.cancelValidate = true;
  log.clear();
  form.Tab();
  // Only Validate is logged: with the cancel, there is no LostFocus, no ExitFocus and no move.
  EXPECT_EQ(log, Log{"Box.Validate"});
  EXPECT_EQ(form.Focused(), &BoxOf(control));
}

TEST_F(FormEngineTest, NoValidateWhenTheNextBoxDoesNotAskForIt) {
  RecordingControl& control = PlaceThree();
  // Last no longer asks for validation, so the box's Validate is not raised and its cancel has no
  // effect.
  form.TextBoxNamed("Last")->setCausesValidation(false);
  form.Focus(BoxOf(control));
  control.cancelValidate = true;
  log.clear();
  form.Tab();
  EXPECT_EQ(form.Focused(), form.TextBoxNamed("Last"));
  EXPECT_EQ(log, (Log{"Box.LostFocus", "ExitFocus", "Last.GotFocus"}));
}

TEST_F(FormEngineTest, TabSkipsDisabledBoxes) {
  RecordingControl& control = PlaceThree();
  BoxOf(control).setEnabled(false);
  form.FocusControl("First");
  form.Tab();
  EXPECT_EQ(form.Focused(), form.TextBoxNamed("Last"));
}

TEST_F(FormEngineTest, EachKeyIsKeyDownKeyPressWithItsCharacterThenKeyUp) {
  RecordingControl& control = PlaceThree();
  form.Focus(BoxOf(control));
  log.clear();
  // "1" raises a KeyPress and a Change. {home} (36) raises no KeyPress. {bs} (8) raises a KeyPress
  // but deletes nothing at caret 0, so there is no Change.
  form.Type("1{home}{bs}");
  EXPECT_EQ(log, (Log{"KeyDown 49", "KeyPress 49", "Change 1", "KeyUp 49", "KeyDown 36", "KeyUp 36",
                      "KeyDown 8", "KeyPress 8", "KeyUp 8"}));
}

TEST_F(FormEngineTest, QueuedKeysFollowTheCurrentKeysCharacterInOrder) {
  RecordingControl& control = PlaceThree();
  control.onKeyPress = [&](int16_t& code) {
    // Keys queued during the KeyPress of '5' run only after that key's KeyUp.
    if (code == '5') control.Site().SendKeys("{home}{.}");
  };
  form.Focus(BoxOf(control));
  form.Type("12");
  log.clear();
  form.Type("5");
  // With "12" typed, '5' makes "125". {home} moves the caret to 0. {.} gives key code 190 but
  // character 46, so the text becomes ".125" with the caret at 1.
  EXPECT_EQ(log, (Log{"KeyDown 53", "KeyPress 53", "Change 125", "KeyUp 53", "KeyDown 36",
                      "KeyUp 36", "KeyDown 190", "KeyPress 46", "Change .125", "KeyUp 190"}));
  EXPECT_EQ(BoxOf(control).SelStart(), 1);
}

TEST_F(FormEngineTest, QueuedTabMovesTheFocusOn) {
  RecordingControl& control = PlaceThree();
  control.onKeyPress = [&](int16_t& code) {
    // The "~" typed below is Enter, code 13; the {Tab} it queues moves the focus on to Last.
    if (code == 13) control.Site().SendKeys("{Tab}");
  };
  form.Focus(BoxOf(control));
  form.Type("~");
  EXPECT_EQ(form.Focused(), form.TextBoxNamed("Last"));
}

TEST_F(FormEngineTest, KeysWithoutFocusGoNowhere) {
  RecordingControl& control = PlaceThree();
  // Without a focused box, typed keys raise nothing and change nothing.
  form.Type("12");
  EXPECT_EQ(control.Box().Text(), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(FormEngineTest, AnErrorInAHandlerIsShownAndTheNextKeyGoesOn) {
  RecordingControl& control = PlaceThree();
  control.onKeyPress = [](int16_t& code) {
    // The error stops only the '1' key: error 6 is shown, '1' is not inserted, and '2' is still
    // typed, leaving "2".
    if (code == '1') throw Error::Standard(err::kOverflow);
  };
  form.Focus(BoxOf(control));
  form.Type("12");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Run-time error '6':\n\nOverflow");
  EXPECT_EQ(control.Box().Text(), "2");
}

TEST_F(FormEngineTest, ControlsQueueingKeysForEverAreStopped) {
  RecordingControl& control = PlaceThree();
  // Every KeyPress queues another key without end. The engine stops this and shows error 28 once.
  control.onKeyPress = [&](int16_t&) { control.Site().SendKeys("{.}"); };
  form.Focus(BoxOf(control));
  form.Type("1");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Run-time error '28':\n\nOut of stack space");
}

TEST_F(FormEngineTest, SiteAnswersForTheContainer) {
  StdFont ambient;
  ambient.Name = "Arial";
  form.setAmbientFont(ambient);
  form.setUserMode(false);
  RecordingControl& control = form.PlaceNew<RecordingControl>("Rec");
  ControlSite& site = control.Site();
  // The site reports the ambient font and user mode that the form set before placing.
  EXPECT_EQ(site.AmbientFont().Name, "Arial");
  EXPECT_FALSE(site.AmbientUserMode());
  control.Box().setText("42");
  // Extender gives the box's Text, the placed Name, and the designed width of 1200.
  EXPECT_EQ(ToText(site.Extender("Text")), "42");
  EXPECT_EQ(ToText(site.Extender("Name")), "Rec");
  EXPECT_EQ(ToInt32(site.Extender("Width")), 1200);
  site.PropertyChanged("Text");
  EXPECT_EQ(form.SiteNamed("Rec")->ChangedProperties(), std::vector<std::string>{"Text"});
  site.MsgBox("maxlength,dec");
  ASSERT_EQ(messages.Shown().size(), 1u);
  // MsgBox from a site defaults to OKOnly with no icon.
  EXPECT_EQ(messages.Shown()[0].buttons, MsgButtons::OKOnly);
  EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::None);
}

// A control without text boxes: a label on its surface, whose events it
// writes down.
class SurfaceControl : public UserControl {
 public:
  explicit SurfaceControl(ControlSite& site) : site_(site) {
    Label& label = site.AddLabel("lbl");
    // The label sits at 300,60; the click test expects exactly that point in MouseDown.
    label.Move(300, 60, 900, 200);
    ControlSurface::Events& events = site.Surface().events;
    events.KeyDown = [this](int16_t& code, int16_t&) {
      Note("Surface.KeyDown " + std::to_string(code));
    };
    events.KeyPress = [this](int16_t& code) {
      Note("Surface.KeyPress " + std::to_string(code));
      // Setting the code to 0 cancels the character.
      if (code == 'x') code = 0;
    };
    events.KeyUp = [this](int16_t& code, int16_t&) {
      Note("Surface.KeyUp " + std::to_string(code));
    };
    events.MouseDown = [this](int16_t& button, int16_t&, float& x, float& y) {
      Note("Surface.MouseDown " + std::to_string(button) + " " + ToText(x) + "," + ToText(y));
    };
    events.MouseUp = [this](int16_t&, int16_t&, float&, float&) { Note("Surface.MouseUp"); };
  }
  Size DesignedSize() const override { return {1500, 400}; }
  void GotFocus() override { Note("GotFocus"); }
  void ExitFocus() override { Note("ExitFocus"); }

  Log log;

 private:
  void Note(const std::string& what) { log.push_back(what); }
  ControlSite& site_;
};

TEST_F(FormEngineTest, ADisabledControlTakesNoFocusNoClickAndNoKey) {
  RecordingControl& control = PlaceThree();
  form.FocusControl("First");
  // Once the control's surface is disabled, Focus, FocusControl and Click leave the focus on
  // First, Tab skips to Last, and SetFocus on the box raises kInvalidCall.
  control.Site().Surface().setEnabled(false);
  log.clear();
  form.FocusControl("Rec");
  form.Focus(BoxOf(control));
  form.Click(BoxOf(control));
  form.Tab();
  EXPECT_EQ(form.Focused(), form.TextBoxNamed("Last")) << "Tab passes it by";
  EXPECT_EQ(ErrorOf([&] { control.Box().SetFocus(); }), err::kInvalidCall);
  // A control disabled while it has the focus takes no more keys.
  control.Site().Surface().setEnabled(true);
  form.Focus(BoxOf(control));
  // The control is disabled while its box holds the focus.
  control.Site().Surface().setEnabled(false);
  log.clear();
  form.Type("12");
  EXPECT_EQ(control.Box().Text(), "");
  // The streamed front entry only runs on failure and shows which event got through.
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(FormEngineTest, KeysQueuedOutsideAKeystrokeRunWhenTheCallReturns) {
  RecordingControl& control = PlaceThree();
  form.Focus(BoxOf(control));
  // From a method called by name: when the call returns.
  std::vector<PropertyValue> args{std::string("7{home}8")};
  // "7{home}8" runs when the call returns: 7, then the caret moves to 0, then 8, giving "87".
  form.CallMethod("Rec", "Queue", args);
  EXPECT_EQ(control.Box().Text(), "87");
  // From a click: when the click is over.
  BoxOf(control).events.Click = [&] { control.Site().SendKeys("9"); };
  // The click's "9" runs when the click is over, at caret 1, giving "897".
  form.Click(BoxOf(control));
  EXPECT_EQ(control.Box().Text(), "897");
  // From the host's own code: at DoEvents, as an event loop would; and
  // never after a later key.
  control.Site().SendKeys("{end}5");
  EXPECT_EQ(control.Box().Text(), "897");
  form.DoEvents();
  EXPECT_EQ(control.Box().Text(), "8975");
  control.Site().SendKeys("6");
  // The queued "6" runs before the typed {home}, so the text ends in 6 and the caret ends at 0.
  form.Type("{home}");
  EXPECT_EQ(control.Box().Text(), "89756") << "queued keys run before the next typed one";
  EXPECT_EQ(BoxOf(control).SelStart(), 0);
}

TEST_F(FormEngineTest, AnErrorDuringAHostCallReachesTheCaller) {
  RecordingControl& control = PlaceThree();
  form.Focus(BoxOf(control));
  // A SetFocus from the host runs the box's Validate. The error reaches the caller rather than a
  // message box, and the focus does not move.
  BoxOf(control).events.Validate = [](bool&) { throw Error::Standard(err::kOverflow); };
  EXPECT_EQ(ErrorOf([&] { form.TextBoxNamed("Last")->SetFocus(); }), err::kOverflow);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(form.Focused(), &BoxOf(control));
  // The person's Tab has no caller: the error is shown.
  form.Tab();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Run-time error '6':\n\nOverflow");
}

TEST_F(FormEngineTest, MethodsByNameWriteBackTheirArguments) {
  PlaceThree();
  std::vector<PropertyValue> args{int32_t{21}};
  const PropertyValue result = form.CallMethod("Rec", "Echo", args);
  EXPECT_TRUE(SameValue(result, int32_t{21}));
  EXPECT_TRUE(SameValue(args[0], int32_t{42}));
  // An unknown method falls through to the base class, which gives kNotSupported. An unknown
  // control name gives kSubscriptOutOfRange.
  EXPECT_EQ(ErrorOf([&] { form.CallMethod("Rec", "Nope", args); }), err::kNotSupported);
  EXPECT_EQ(ErrorOf([&] { form.CallMethod("Nobody", "Echo", args); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ToText(form.GetProperty("Rec", "Text")), "");
}

TEST_F(FormEngineTest, ASavedControlComesBackAtItsSizeAndPlace) {
  RecordingControl& control = form.PlaceNew<RecordingControl>("Rec");
  control.Site().Surface().setWidth(3000);
  form.SiteNamed("Rec")->setPosition(240, 120);
  PropertyBag bag = form.Save("Rec");
  EXPECT_TRUE(SameValue(bag.ReadProperty("Width", {}), int32_t{3000}));
  // Only the width differs from the designed size of 3000 by 300, so Height is not written.
  EXPECT_FALSE(bag.Has("Height")) << "the designed height is the default";

  engine::FormEngine other(messages);
  // The bag goes through JSON and back, as a saved form would.
  PropertyBag loaded = PropertyBag::FromJson(bag.ToJson());
  log.clear();
  RecordingControl& back = other.PlaceSaved<RecordingControl>("Rec", loaded);
  // The bag holds no Text, and the Resize uses the saved width of 3000.
  EXPECT_EQ(log, (Log{"construct", "Initialize", "ReadProperties ", "Resize 3000", "Show"}));
  // The height falls back to the designed 300, and Left and Top come back from the saved position.
  EXPECT_EQ(back.Site().Surface().Height(), 300);
  EXPECT_EQ(ToInt32(back.Site().Extender("Left")), 240);
  EXPECT_EQ(ToInt32(back.Site().Extender("Top")), 120);
}

TEST_F(FormEngineTest, AControlWithoutBoxesTakesFocusKeysAndClicksOnItsSurface) {
  form.PlaceTextBox("First");
  SurfaceControl& control = form.PlaceNew<SurfaceControl>("Bar");
  form.FocusControl("First");
  form.Tab();
  EXPECT_EQ(form.FocusedSurface(), form.SiteNamed("Bar"));
  form.Type("a");
  form.ClickLabel("Bar", "lbl");
  // With no text box, Tab focuses the surface. "a" arrives as key code 65 and character 97.
  // Clicking the label reports button 1 at the label's own position, 300,60.
  EXPECT_EQ(control.log,
            (Log{"GotFocus", "Surface.KeyDown 65", "Surface.KeyPress 97", "Surface.KeyUp 65",
                 "Surface.MouseDown 1 300,60", "Surface.MouseUp"}));
}

TEST_F(FormEngineTest, AKeyPreviewSeesEveryKeyFirstAndMayCancelIt) {
  RecordingControl& control = PlaceThree();
  control.Site().Surface().setKeyPreview(true);
  control.Site().Surface().events.KeyPress = [&](int16_t& code) {
    log.push_back("Surface.KeyPress " + std::to_string(code));
    // With KeyPreview on, the surface's KeyPress runs before the box's. Setting 0 cancels 'x': the
    // box gets no KeyPress and no Change, though KeyUp still comes. Changing 'a' to 'b' makes the
    // box see 98.
    if (code == 'x') code = 0;
    if (code == 'a') code = 'b';
  };
  form.Focus(BoxOf(control));
  log.clear();
  form.Type("xa");
  EXPECT_EQ(control.Box().Text(), "b");
  EXPECT_EQ(log, (Log{"KeyDown 88", "Surface.KeyPress 120", "KeyUp 88", "KeyDown 65",
                      "Surface.KeyPress 97", "KeyPress 98", "Change b", "KeyUp 65"}));
}

TEST_F(FormEngineTest, ControlsKnowTheRunningProgramsName) {
  RecordingControl& control = form.PlaceNew<RecordingControl>("Rec");
  // Before setExeName, the name comes from the running test program.
  EXPECT_EQ(control.Site().AppEXEName(), "engine_tests");
  form.setExeName("Sales");
  EXPECT_EQ(control.Site().AppEXEName(), "Sales");
  for (const auto& [path, name] : {std::pair{"/usr/bin/gridkit", "gridkit"},
                                   {"C:\\Apps\\sales.exe", "sales"},
                                   {"archive.tar.gz", "archive.tar"},
                                   {".hidden", ".hidden"}}) {
    // ProgramNameOf strips either kind of directory separator and only the last extension; a name
    // that starts with a dot keeps it.
    EXPECT_EQ(ProgramNameOf(path), name) << path;
  }
}

}  // namespace
}  // namespace gridkit::host
