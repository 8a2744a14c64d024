// One press of "计算" on the live main window, offscreen, against the bare
// toolkit doing only the sixteen text changes the press ends in; and the
// same press with a very long text in 编辑框1; and a keystroke in 编辑框1
// when the user has filled it.
//
// BM_ComputePress calls the handler of 按钮1 on the live window: the reads,
// the conversion, sixteen FormatNumber texts and sixteen property writes,
// each write raising the box's change event. BM_ComputePressClick gets there
// the way a click does: a mouse press and release delivered to 按钮1 by the
// toolkit, the Button unit's event 0 and the runtime's dispatch; its
// yardstick is a bare push button whose click sets the sixteen texts.
// Between timed presses (timing paused) 编辑框1 and 编辑框3 alternate
// between two inputs, so that every result box changes on every press (an
// unchanged text costs the box nothing). With the argument painted=1 the
// pending paints run there too, so that each press meets a window at rest,
// as after a real click; with painted=0 they wait, and the presses and the
// texts set meet caches that no paint has swept in between. The click
// benchmarks always paint (a button repaints itself at once on a press, over
// whatever waits). The yardsticks get the same treatment.

#include <array>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "app/program_image.h"
#include "forms/runtime/runtime.h"
#include "forms/runtime/services.h"
#include "forms/units/edit_box.h"
#include "forms/units/unit.h"
#include "humidity/press.h"
#include "platform/event_loop.h"
#include "platform/testing.h"
#include "platform/widget.h"
#include "platform/window.h"

namespace {

using namespace app::mainwin;

constexpr std::size_t kResultBoxCount = 2 * humidity::kResultRowCount;

/// The two inputs a press alternates between (编辑框1, 编辑框3).
struct PressInputs {
  const char* value;
  const char* temperature;
};
constexpr std::array<PressInputs, 2> kInputs = {{{"10", "20"}, {"11", "21"}}};

/// The result boxes, 分组框3 then 分组框4.
constexpr std::array<forms::ItemId, kResultBoxCount> ResultBoxes() {
  std::array<forms::ItemId, kResultBoxCount> boxes{};
  for (std::size_t i = 0; i < humidity::kResultRowCount; ++i) {
    boxes[i] = kStandardRows[i];
    boxes[humidity::kResultRowCount + i] = kWorkingRows[i];
  }
  return boxes;
}
constexpr auto kResultBoxes = ResultBoxes();

/// The program, started once in this process as main() starts it, its
/// main window shown and active.
void StartProgram() {
  static const bool started = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::InitializeApplication();
    static const app::ProgramImage image = app::MakeProgramImage(app::ApplicationHandlers());
    forms::StartUp({image.handlers, image.constants, image.formBlock});
    forms::LoadStartupWindow(kWindow);
    forms::LiveTopWindow(kWindow)->Activate();
    platform::ProcessPendingEvents();
    return true;
  }();
  (void)started;
}

platform::Widget& ComputeButton() {
  forms::UnitObject* object = forms::FindLiveObject(kWindow, kComputeButton);
  return *object->Widget();
}

/// A left click in the middle of 按钮1.
void ClickCompute() {
  platform::Widget& button = ComputeButton();
  const platform::Rect r = button.Geometry();
  platform::testing::Click(button, r.width / 2, r.height / 2);
}

void TypeInputs(const PressInputs& in) {
  forms::WriteText(kWindow, kValueBox, forms::editprop::kContent, in.value);
  forms::WriteText(kWindow, kTemperatureBox, forms::editprop::kContent, in.temperature);
}

using ResultTexts = std::array<std::string, kResultBoxCount>;

ResultTexts ReadResults() {
  ResultTexts texts;
  for (std::size_t i = 0; i < kResultBoxCount; ++i)
    texts[i] = std::string(forms::ReadText(kWindow, kResultBoxes[i], forms::editprop::kContent).view());
  return texts;
}

/// The texts the two alternating presses leave in the result boxes, taken
/// after a first round so that the state carried between presses has
/// settled; and how many boxes differ between the two.
struct PressTexts {
  std::array<ResultTexts, 2> texts;
  int changedBoxes = 0;
  bool steady = true;  // a second round gives the same texts
};

const PressTexts& TextsOfThePresses() {
  static const PressTexts result = [] {
    StartProgram();
    PressTexts r;
    for (int round = 0; round < 2; ++round)
      for (std::size_t k = 0; k < kInputs.size(); ++k) {
        TypeInputs(kInputs[k]);
        app::handlers::onComputeClicked();
        const ResultTexts texts = ReadResults();
        if (round == 1 && texts != r.texts[k]) r.steady = false;
        r.texts[k] = texts;
      }
    platform::ProcessPendingEvents();
    for (std::size_t i = 0; i < kResultBoxCount; ++i) r.changedBoxes += r.texts[0][i] != r.texts[1][i] ? 1 : 0;
    return r;
  }();
  return result;
}

/// Alternating presses made by `press`, checked against the texts they
/// should leave; the window painted between presses when `painted`.
template <typename PressFn>
void RunPresses(benchmark::State& state, PressFn press, bool painted) {
  const PressTexts& expected = TextsOfThePresses();
  if (!expected.steady) {
    state.SkipWithError("the two presses do not repeat their texts");
    return;
  }
  std::size_t k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    k ^= 1;
    TypeInputs(kInputs[k]);
    if (painted) platform::ProcessPendingEvents();
    state.ResumeTiming();
    press();
  }
  if (ReadResults() != expected.texts[k]) state.SkipWithError("a press did not write the expected texts");
  state.counters["changed boxes"] = expected.changedBoxes;
}

void BM_ComputePress(benchmark::State& state) {
  RunPresses(state, &app::handlers::onComputeClicked, state.range(0) != 0);
}
BENCHMARK(BM_ComputePress)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ComputePressClick(benchmark::State& state) { RunPresses(state, &ClickCompute, true); }
BENCHMARK(BM_ComputePressClick)->Unit(benchmark::kMicrosecond);

// ---- The yardsticks: bare line edits in a bare shown window.

/// A shown window with a push button, 编辑框1's stand-in and sixteen result
/// line edits, about where the main window has them; both sets of result
/// texts.
struct BareWindow {
  QWidget window;
  QPushButton* button = nullptr;
  QLineEdit* input = nullptr;
  std::array<QLineEdit*, kResultBoxCount> results{};
  std::array<std::array<QString, kResultBoxCount>, 2> texts;
  std::array<QString, 2> inputs;
  std::size_t k = 0;  // the set of texts shown next

  explicit BareWindow(const PressTexts& press) {
    for (std::size_t set = 0; set < 2; ++set) {
      // The result texts are ASCII digits, signs and points.
      for (std::size_t i = 0; i < kResultBoxCount; ++i)
        texts[set][i] = QString::fromLatin1(press.texts[set][i]);
      inputs[set] = QString::fromLatin1(kInputs[set].value);
    }
    window.setGeometry(50, 50, 776, 624);
    input = new QLineEdit(&window);
    input->setGeometry(168, 16, 80, 24);
    button = new QPushButton(QStringLiteral("计算"), &window);
    button->setGeometry(272, 16, 64, 24);
    QObject::connect(button, &QPushButton::clicked, button, [this] { SetResults(); });
    for (std::size_t i = 0; i < kResultBoxCount; ++i) {
      results[i] = new QLineEdit(&window);
      const int column = static_cast<int>(i / humidity::kResultRowCount);
      const int row = static_cast<int>(i % humidity::kResultRowCount);
      results[i]->setGeometry(120 + 380 * column, 300 + 30 * row, 100, 24);
    }
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }

  void SetResults() {
    for (std::size_t i = 0; i < kResultBoxCount; ++i) results[i]->setText(texts[k][i]);
  }

  bool ShowsTheTextsSet() const {
    for (std::size_t i = 0; i < kResultBoxCount; ++i)
      if (results[i]->text() != texts[k][i]) return false;
    return true;
  }

  void Click() {
    const QPoint centre = button->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(centre), QPointF(button->mapToGlobal(centre)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(button, &event);
    }
  }

  /// Outside the timing: the next input typed, and the window painted.
  void NextInput(bool painted) {
    k ^= 1;
    input->setText(inputs[k]);
    if (painted) QApplication::processEvents();
  }
};

void BM_BareSetText16(benchmark::State& state) {
  const PressTexts& press = TextsOfThePresses();
  const bool painted = state.range(0) != 0;
  BareWindow bare(press);
  for (auto _ : state) {
    state.PauseTiming();
    bare.NextInput(painted);
    state.ResumeTiming();
    bare.SetResults();
  }
  if (!bare.ShowsTheTextsSet()) state.SkipWithError("the line edits do not show the texts set");
  state.counters["changed boxes"] = press.changedBoxes;
}
BENCHMARK(BM_BareSetText16)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BareClickSetText16(benchmark::State& state) {
  const PressTexts& press = TextsOfThePresses();
  BareWindow bare(press);
  bare.button->setFocus(Qt::MouseFocusReason);
  for (auto _ : state) {
    state.PauseTiming();
    bare.NextInput(true);
    state.ResumeTiming();
    bare.Click();
  }
  if (!bare.ShowsTheTextsSet()) state.SkipWithError("a click did not set the texts");
  state.counters["changed boxes"] = press.changedBoxes;
}
BENCHMARK(BM_BareClickSetText16)->Unit(benchmark::kMicrosecond);

// ---- A very long text in 编辑框1.

/// `size` bytes: "10." or "11." and then the digits 1234567890 over and
/// over, a number near 10.12 or 11.12.
std::string DigitsText(std::size_t size, std::size_t k) {
  std::string text = k == 0 ? "10." : "11.";
  text.reserve(size);
  for (std::size_t i = 0; text.size() < size; ++i) text.push_back(static_cast<char>('0' + (i + 1) % 10));
  return text;
}

void BM_PressHugeText(benchmark::State& state) {
  StartProgram();
  const auto size = static_cast<std::size_t>(state.range(0));
  const std::array<std::string, 2> texts = {DigitsText(size, 0), DigitsText(size, 1)};
  std::size_t k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    k ^= 1;
    forms::WriteText(kWindow, kValueBox, forms::editprop::kContent, texts[k].c_str());
    platform::ProcessPendingEvents();
    state.ResumeTiming();
    app::handlers::onComputeClicked();
  }
  // What the box holds, and so what each press read.
  state.counters["chars read"] =
      static_cast<double>(forms::ReadText(kWindow, kValueBox, forms::editprop::kContent).view().size());
  // Leave the ordinary input for the benchmarks that follow.
  TypeInputs(kInputs[0]);
  platform::ProcessPendingEvents();
}
BENCHMARK(BM_PressHugeText)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Typing into 编辑框1 when the user has filled it to the 32,767 characters
// a box keeps of what is typed or pasted: each iteration is one keystroke,
// Backspace and a digit by turns, answered in full (the change event, the
// box's handler, the relayout and the paint). A frame is 16 ms.
void BM_KeystrokeInFullBox(benchmark::State& state) {
  constexpr std::size_t kTypingLimit = 32767;
  constexpr int kBackspaceKey = 0x08;  // virtual-key numbering
  StartProgram();
  platform::Widget& box = *forms::FindLiveObject(kWindow, kValueBox)->Widget();
  forms::WriteText(kWindow, kValueBox, forms::editprop::kContent, "");
  box.SetFocus();
  // A megabyte pasted by the user: the box keeps the first 32,767.
  platform::testing::PasteText(box, DigitsText(1 << 20, 0));
  platform::ProcessPendingEvents();
  const auto length = [] { return forms::ReadText(kWindow, kValueBox, forms::editprop::kContent).view().size(); };
  if (length() != kTypingLimit) {
    state.SkipWithError("the paste was not cut at 32,767 characters");
    return;
  }
  bool full = true;
  for (auto _ : state) {
    if (full) platform::testing::PressKey(box, kBackspaceKey);
    else platform::testing::TypeText(box, "5");
    platform::ProcessPendingEvents();
    full = !full;
  }
  state.counters["chars"] = static_cast<double>(length());
  TypeInputs(kInputs[0]);
  platform::ProcessPendingEvents();
}
BENCHMARK(BM_KeystrokeInFullBox)->Unit(benchmark::kMicrosecond);

}  // namespace
