// EditControl: a frame holding a line or text editor, with optional
// up/down buttons at its right edge.

#include <QApplication>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

#include "platform/controls.h"
#include "platform/gbk_text.h"
#include "platform/qt_support.h"

namespace platform {
namespace {

constexpr int kSpinStripWidth = 16;
// What a user may type or paste into a single-line box without a stored
// limit, as on the desktops the stored windows were made for. The
// program's own writes may go past it; the user then adds nothing more.
constexpr int kTypingLimit = 32767;

struct EditImpl;

// The single-line editor; the toolkit drops the selection when the focus
// leaves, a box that keeps its selection puts it back.
class LineEditor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  bool keepSelection = false;

 protected:
  void focusOutEvent(QFocusEvent* e) override {
    const int start = selectionStart();
    const int length = selectedText().size();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(e);
    if (!keepSelection || length == 0 || hasSelectedText()) return;
    // The caret stays at the end it was at.
    if (caretAtStart) setSelection(start + length, -length);
    else setSelection(start, length);
  }
};

// The root: a frame drawing the border, the editor inside it.
class EditFrame : public QFrame {
 public:
  explicit EditFrame(QWidget* parent) : QFrame(parent) {}
  EditImpl* edit = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
};

// Filters typed characters before the editor sees them.
class CharFilter : public QObject {
 public:
  explicit CharFilter(EditImpl* edit) : edit_(edit) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  /// The edit box is gone; its editor may still see a few events before
  /// the toolkit deletes it.
  void Forget() { edit_ = nullptr; }

 private:
  EditImpl* edit_;
  bool resending_ = false;
};

struct EditImpl : WidgetImpl {
  explicit EditImpl(EditFrame* frame) : WidgetImpl(frame, AccessibleKind::Editor), frame(frame) {
    frame->edit = this;
  }
  ~EditImpl() override {
    if (filter) filter->Forget();
    frame->edit = nullptr;
  }

  EditControl* control = nullptr;
  EditFrame* frame;
  QPointer<LineEditor> line;
  QPointer<QPlainTextEdit> multi;
  QPointer<QToolButton> up;
  QPointer<QToolButton> down;
  QPointer<CharFilter> filter;
  EditControl::Style style;
  QColor text, background;
  bool hasColours = false;

  QWidget* editor() const { return line ? static_cast<QWidget*>(line) : multi; }

  // The single-line editor's limit when it holds `length` characters: the
  // stored one, else the typing limit or the length a program write left.
  int LineLimit(qsizetype length) const {
    if (style.maxLength > 0) return style.maxLength;
    return static_cast<int>(std::max<qsizetype>(kTypingLimit, length));
  }

  // A program write into the single-line editor: the toolkit cuts any text
  // at its limit, so the limit makes room first, and comes back down after.
  void WriteLine(const QString& content) {
    const int limit = LineLimit(content.size());
    if (limit > line->maxLength()) line->setMaxLength(limit);
    line->setText(content);
    if (limit < line->maxLength()) line->setMaxLength(limit);
  }

  QString Content() const {
    if (line) return line->text();
    if (multi) return multi->toPlainText();
    return {};
  }

  // Lets a typed text through acceptChar and the letter case.
  QString Filter(const QString& typed) const {
    QString out;
    for (const QString& ch : detail::SplitCharacters(typed)) {
      const bool isControl = ch.size() == 1 && ch[0].unicode() < 32;
      if (!isControl && !Accepts(ch)) continue;
      out += ch;
    }
    if (style.letterCase == LetterCase::Lower) out = out.toLower();
    if (style.letterCase == LetterCase::Upper) out = out.toUpper();
    return out;
  }

  bool Accepts(const QString& ch) const {
    if (!control || !control->acceptChar) return true;
    return control->acceptChar(detail::GbkCodeOf(ch));
  }

  void Insert(const QString& text) {
    if (line) line->insert(text);
    if (multi) multi->insertPlainText(text);
  }

  void Layout() {
    const QRect inner = frame->contentsRect();
    const int spin = style.spinButtons ? kSpinStripWidth : 0;
    if (QWidget* e = editor()) e->setGeometry(inner.adjusted(0, 0, -spin, 0));
    if (up && down) {
      const int half = inner.height() / 2;
      up->setGeometry(inner.right() - spin + 1, inner.top(), spin, half);
      down->setGeometry(inner.right() - spin + 1, inner.top() + half, spin, inner.height() - half);
    }
  }

  void Step(int delta) {
    if (!line) return;
    bool ok = false;
    long long value = line->text().trimmed().toLongLong(&ok);
    if (!ok) value = style.spinMin;
    value += delta;
    const int lo = std::min(style.spinMin, style.spinMax);
    const int hi = std::max(style.spinMin, style.spinMax);
    value = std::clamp<long long>(value, lo, hi);
    line->setText(QString::number(value));  // reported as the user's change
  }

  void BuildEditor(const QString& content);
  void ApplyStyle();
  void ApplyColours();
  void ApplyFrame();
  void Changed() {
    if (multi && style.maxLength > 0 && multi->toPlainText().size() > style.maxLength) {
      const QSignalBlocker block(multi);
      QTextCursor c = multi->textCursor();
      multi->setPlainText(multi->toPlainText().left(style.maxLength));
      c.setPosition(std::min<int>(c.position(), style.maxLength));
      multi->setTextCursor(c);
    }
    if (control) detail::Call(control->onChanged);
  }
};

void EditFrame::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  if (edit) edit->Layout();
}

bool CharFilter::eventFilter(QObject* watched, QEvent* event) {
  if (resending_ || !edit_) return false;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.isEmpty()) return false;
    const QString kept = edit_->Filter(typed);
    if (kept == typed) return false;
    if (!kept.isEmpty()) edit_->Insert(kept);
    return true;
  }
  if (event->type() == QEvent::InputMethod) {
    auto* im = static_cast<QInputMethodEvent*>(event);
    const QString typed = im->commitString();
    if (typed.isEmpty()) return false;
    const QString kept = edit_->Filter(typed);
    if (kept == typed) return false;
    QInputMethodEvent replacement(im->preeditString(), im->attributes());
    replacement.setCommitString(kept, im->replacementStart(), im->replacementLength());
    resending_ = true;
    QCoreApplication::sendEvent(watched, &replacement);
    resending_ = false;
    return true;
  }
  return false;
}

void EditImpl::BuildEditor(const QString& content) {
  if (QWidget* old = editor()) {
    // Our connections only (each has the editor as its context): the
    // accessibility cache still hears of the editor's end.
    QObject::disconnect(old, nullptr, old, nullptr);
    old->hide();
    detail::DeleteWhenUnwound(old);
  }
  line = nullptr;
  multi = nullptr;
  if (style.multiLine) {
    multi = new QPlainTextEdit(frame);
    multi->setFrameStyle(QFrame::NoFrame);
    // Native multi-line edit boxes keep only a hair of margin; the stored
    // boxes are sized for that.
    multi->document()->setDocumentMargin(1);
    multi->setPlainText(content);
    QObject::connect(multi, &QPlainTextEdit::textChanged, multi, [this] { Changed(); });
  } else {
    line = new LineEditor(frame);
    line->setFrame(false);
    WriteLine(content);
    QObject::connect(line, &QLineEdit::textChanged, line, [this] { Changed(); });
  }
  QWidget* e = editor();
  Tag(e);
  if (multi) Tag(multi->viewport());
  if (!filter) {
    filter = new CharFilter(this);
    filter->setParent(frame);  // goes with the frame
  }
  e->installEventFilter(filter);
  frame->setFocusProxy(e);
  accessTarget = e;
  e->show();
}

void EditImpl::ApplyFrame() {
  switch (style.border) {
    case EdgeStyle::None: frame->setFrameStyle(QFrame::NoFrame); break;
    case EdgeStyle::Sunken: frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); break;
    case EdgeStyle::RaisedFrame: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); frame->setLineWidth(2); break;
    case EdgeStyle::Thin: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); frame->setLineWidth(1); break;
    case EdgeStyle::SunkenInRaised: frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken); break;
    default: frame->setFrameStyle(QFrame::Box | QFrame::Plain); frame->setLineWidth(1); break;
  }
}

void EditImpl::ApplyStyle() {
  ApplyFrame();
  Qt::Alignment align = style.alignment == HorizontalAlignment::Centre ? Qt::AlignHCenter
                        : style.alignment == HorizontalAlignment::Right ? Qt::AlignRight : Qt::AlignLeft;
  if (line) {
    line->keepSelection = !style.hideSelection;
    line->setAlignment(align | Qt::AlignVCenter);
    line->setReadOnly(style.readOnly);
    // Typing and pasting stop at the limit: a paste is cut there before it
    // reaches the text, and each keystroke lays out no more than that.
    line->setMaxLength(LineLimit(line->text().size()));
    if (style.password) {
      line->setEchoMode(QLineEdit::Password);
      const QString mask = detail::TextOfGbkCode(style.passwordChar ? style.passwordChar : '*');
      line->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                              .arg(mask.isEmpty() ? 42 : mask.at(0).unicode()));
    } else {
      line->setEchoMode(QLineEdit::Normal);
      line->setStyleSheet(QString());
    }
  }
  if (multi) {
    multi->setReadOnly(style.readOnly);
    multi->setLineWrapMode(style.horizontalScroll ? QPlainTextEdit::NoWrap
                                                  : QPlainTextEdit::WidgetWidth);
    multi->setHorizontalScrollBarPolicy(style.horizontalScroll ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
    multi->setVerticalScrollBarPolicy(style.verticalScroll ? Qt::ScrollBarAlwaysOn
                                                           : Qt::ScrollBarAlwaysOff);
    QTextOption option = multi->document()->defaultTextOption();
    option.setAlignment(align);
    multi->document()->setDefaultTextOption(option);
  }
  if (style.spinButtons && !up) {
    up = new QToolButton(frame);
    down = new QToolButton(frame);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up.data(), down.data()}) {
      b->setFocusPolicy(Qt::NoFocus);
      b->setAutoRepeat(true);
      Tag(b);
    }
    QObject::connect(up, &QToolButton::clicked, up, [this] { Step(1); });
    QObject::connect(down, &QToolButton::clicked, down, [this] { Step(-1); });
  }
  if (up) up->setVisible(style.spinButtons);
  if (down) down->setVisible(style.spinButtons);
  ApplyColours();
  Layout();
}

void EditImpl::ApplyColours() {
  QWidget* e = editor();
  if (!e) return;
  QPalette palette = QApplication::palette();
  if (hasColours) {
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, background);
  }
  // Without the focus an editor paints its selection in the inactive
  // colours: the box's own colours hide it, the active ones keep it in view.
  const auto inactive = [&](QPalette::ColorRole role, QPalette::ColorGroup from, QPalette::ColorRole as) {
    palette.setColor(QPalette::Inactive, role, palette.color(from, as));
  };
  if (style.hideSelection) {
    inactive(QPalette::Highlight, QPalette::Inactive, QPalette::Base);
    inactive(QPalette::HighlightedText, QPalette::Inactive, QPalette::Text);
  } else {
    inactive(QPalette::Highlight, QPalette::Active, QPalette::Highlight);
    inactive(QPalette::HighlightedText, QPalette::Active, QPalette::HighlightedText);
  }
  e->setPalette(palette);
}

EditImpl& Edit(const Widget& w) { return static_cast<EditImpl&>(w.impl()); }

std::unique_ptr<WidgetImpl> MakeEdit(Widget* parent) {
  return std::make_unique<EditImpl>(new EditFrame(detail::ChildParentOf(parent)));
}

}  // namespace

EditControl::EditControl(Widget* parent, const Style& style) : Widget(MakeEdit(parent)) {
  EditImpl& e = Edit(*this);
  e.control = this;
  e.style = style;
  e.BuildEditor(QString());
  e.ApplyStyle();
  e.focusNotify = [this](bool gained) {
    if (gained) detail::Call(onFocusIn);
    if (!gained) detail::Call(onFocusOut);
  };
}

EditControl::~EditControl() { Edit(*this).control = nullptr; }

void EditControl::SetStyle(const Style& style) {
  EditImpl& e = Edit(*this);
  const bool rebuild = style.multiLine != e.style.multiLine;
  e.style = style;
  if (rebuild) {
    const QString content = e.Content();
    const bool focused = e.editor() && e.editor()->hasFocus();
    e.BuildEditor(content);
    if (focused) e.editor()->setFocus();
  }
  e.ApplyStyle();
}

std::string EditControl::Text() const {
  QString content = Edit(*this).Content();
  // Lines end in CR LF inside the program.
  content.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return detail::ToGbk(content);
}

void EditControl::SetText(const std::string& gbk) {
  EditImpl& e = Edit(*this);
  QString content = detail::FromGbk(gbk);
  content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // An unchanged text costs nothing: no relayout, no repaint.
  if (e.line && e.line->text() != content) {
    const QSignalBlocker block(e.line);
    e.WriteLine(content);
  }
  if (e.multi && e.multi->toPlainText() != content) {
    const QSignalBlocker block(e.multi);
    e.multi->setPlainText(content);
  }
}

void EditControl::SetColours(Colour text, Colour background) {
  EditImpl& e = Edit(*this);
  e.hasColours = true;
  const QPalette base = QApplication::palette();
  e.text = text == kDefaultColour ? base.color(QPalette::Text) : detail::ToQColor(text);
  e.background = detail::ToQColor(background);
  e.ApplyColours();
}

int EditControl::CursorPosition() const {
  EditImpl& e = Edit(*this);
  const QString content = e.Content();
  if (e.line) return detail::GbkOffsetOf(content, e.line->cursorPosition());
  if (e.multi) return detail::GbkOffsetOf(content, e.multi->textCursor().position());
  return 0;
}

void EditControl::SetCursorPosition(int position) { SetSelection(position, 0); }

void EditControl::SetSelection(int start, int length) {
  EditImpl& e = Edit(*this);
  const QString content = e.Content();
  const int from = detail::CharacterOffsetOf(content, std::max(0, start));
  const int to = detail::CharacterOffsetOf(content, std::max(0, start) + std::max(0, length));
  if (e.line) {
    if (to > from) e.line->setSelection(from, to - from);
    else e.line->setCursorPosition(from);
  }
  if (e.multi) {
    QTextCursor c = e.multi->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    e.multi->setTextCursor(c);
  }
}

}  // namespace platform
