/*
 * Shows message boxes, falling back to a line on standard error when no one can answer them, and
 * routes fatal-error text through them. Also opens web and mail addresses with the desktop handler
 * after checks on the address. A test can put a function in g_opener; it then receives the encoded
 * address instead of the desktop.
 */
#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

#include "platform/gbk_text.h"
#include "platform/qt_support.h"
#include "values/fatal_error.h"

namespace platform {
namespace {

AddressOpener g_opener = nullptr;

bool OpenWithDesktop(const QUrl& url) {
  // The test opener receives the address fully percent-encoded.
  if (g_opener) return g_opener(url.toString(QUrl::FullyEncoded).toStdString());
  return QDesktopServices::openUrl(url);
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

void ShowFatalErrorBox(const std::string& gbkText, const std::string& gbkCaption) {
  ShowMessageBox(gbkText, gbkCaption, MessageIcon::Error);
}

}  // namespace

bool IsNonInteractive() {
  // Any setting of the variable counts, an empty value included. So does a run with no application
  // object.
  if (std::getenv("RORIMET_NONINTERACTIVE")) return true;
  if (!qApp) return true;
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void ShowMessageBox(const std::string& gbkText, const std::string& gbkCaption, MessageIcon icon) {
  const QString text = detail::FromGbk(gbkText);
  const QString caption = detail::FromGbk(gbkCaption);
  if (IsNonInteractive()) {
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
    return;
  }
  QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::Ok);
  detail::NestedLoopScope scope;
  box.exec();
}

void InstallFatalErrorBox() { values::SetFatalMessageBox(&ShowFatalErrorBox); }

bool OpenAddress(const std::string& gbkAddress) {
  // Surrounding blanks are trimmed, but a blank or control character left inside makes the address
  // fail.
  const QString text = detail::FromGbk(gbkAddress).trimmed();
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    // No control characters, no blanks, nothing outside plain ASCII in
    // the scheme part: a lookalike must not pass for "http".
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace()) return false;
  }
  // Strict parsing rejects malformed percent escapes and similar input. A relative address has no
  // scheme and is refused.
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) return false;
  const QString scheme = url.scheme();  // QUrl keeps only ASCII letters, digits, + - .
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    if (url.host().isEmpty()) return false;
  } else if (scheme == QLatin1String("mailto")) {
    if (url.path().isEmpty()) return false;
  } else {
    return false;
  }
  // What stands before the first ":" must be that scheme in plain ASCII
  // letters, so that no lookalike character passes for "http".
  const QString written = text.left(text.indexOf(QLatin1Char(':')));
  for (const QChar c : written)
    if (c.unicode() > 0x7F) return false;
  if (written.toLower() != scheme) return false;
  return OpenWithDesktop(url);
}

AddressOpener SetAddressOpenerForTesting(AddressOpener opener) {
  const AddressOpener previous = g_opener;
  g_opener = opener;
  return previous;
}

}  // namespace platform
