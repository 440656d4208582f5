#include "app/Startup.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string_view>
#include <utility>

#include "app/ExceptionGuard.h"
#include "app/HintTiming.h"
#include "app/MessageBoxes.h"
#include "app/SepicApplication.h"
#include "app/Unit1.h"
#include "app/WindowResources.h"

namespace sepic {
namespace {

// Qt's own translation of its standard buttons into the language of `locale` ("ru_RU"),
// when Qt has one; the buttons stay in Qt's English otherwise.
void InstallQtTranslation(QApplication& application, std::string_view locale) {
  auto* translator = new QTranslator(&application);
  const QLocale qtLocale(QString::fromUtf8(locale.data(), static_cast<qsizetype>(locale.size())));
  if (translator->load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void PrepareApplication(SepicApplication& application) {
  // Qt's standard buttons in the window's language: its own English, or the translation.
  const std::string_view locale = LanguageRowOf(application.language()).locale;
  if (!locale.empty()) InstallQtTranslation(application, locale);
  // Read after QApplication's setlocale(): the separator follows the user's locale.
  application.ReadDecimalSeparator();
  InstallHintTiming(application);
  QApplication::setWindowIcon(WindowIcon());
  // Lets desktop shells match the window to sepic.desktop and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("sepic"));
}

int RunProgram(int& argc, char** argv, const std::function<void(QWidget&)>& onShown) {
  MessageBoxes& boxes = QtMessageBoxes();
  SepicApplication application(argc, argv, boxes);
  RunGuarded(boxes, application.language(), [&] {
    PrepareApplication(application);
    // The one main window.
    WindowServices services;
    services.language = application.language();
    const auto Form1 = std::make_unique<TForm1>(std::move(services));
    Form1->show();
    if (onShown) onShown(*Form1);
    QApplication::exec();
  });
  return 0;
}

}  // namespace sepic
