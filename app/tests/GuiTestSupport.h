#pragma once

#include <QtTest>
#include <string>
#include <vector>

#include "app/MessageBoxes.h"
#include "app/SepicApplication.h"
#include "app/Startup.h"
#include "tests/FileBytes.h"

namespace sepic {

// Records every box instead of showing it, so no test ever waits for a click.
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  enum class Kind { Error, Notice };
  struct Box {
    Kind kind;
    QString title;
    QString text;
  };

  void ShowError(const std::string& title, const std::string& text) override {
    boxes.push_back({Kind::Error, QString::fromStdString(title), QString::fromStdString(text)});
  }
  void ShowNotice(const std::string& title, const std::string& text) override {
    boxes.push_back({Kind::Notice, QString::fromStdString(title), QString::fromStdString(text)});
  }

  std::vector<Box> boxes;
};

// One recorded program start.
struct Launch {
  std::vector<std::string> argv;
  std::string workingDirectory;
  bool operator==(const Launch&) const = default;
};

// The report of the window's default inputs, with "." as the decimal separator.
inline std::string DefaultReport() {
  return ReadBytes(SEPIC_TEST_DATA_DIR "/default-report.txt");
}

}  // namespace sepic

// A test program's main: the program's own application object (its safety net records
// instead of showing boxes) prepared as at start-up, then the test object's slots.
#define SEPIC_GUI_TEST_MAIN(TestObject)                              \
  int main(int argc, char** argv) {                                  \
    sepic::RecordingMessageBoxes safetyNetBoxes;                     \
    sepic::SepicApplication application(argc, argv, safetyNetBoxes); \
    sepic::PrepareApplication(application);                          \
    TestObject test;                                                 \
    return QTest::qExec(&test, argc, argv);                          \
  }
