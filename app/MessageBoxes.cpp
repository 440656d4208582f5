#include "app/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace sepic {
namespace {

void ShowModalBox(QMessageBox::Icon icon, const std::string& title, const std::string& text) {
  QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  // An exception's message is shown as written, never interpreted as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

class QtBoxes final : public MessageBoxes {
 public:
  void ShowError(const std::string& title, const std::string& text) override {
    ShowModalBox(QMessageBox::Critical, title, text);
  }
  void ShowNotice(const std::string& title, const std::string& text) override {
    ShowModalBox(QMessageBox::NoIcon, title, text);
  }
};

}  // namespace

MessageBoxes& QtMessageBoxes() {
  static QtBoxes boxes;
  return boxes;
}

}  // namespace sepic
