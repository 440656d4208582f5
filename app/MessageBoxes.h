#pragma once

#include <QString>

namespace sepic {

// The program's two kinds of modal box, behind a seam so that tests record them
// instead of blocking on them. Both return once the user has pressed OK.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // The error box: error icon, one OK button, `title` as caption, `text` as plain text.
  virtual void ShowError(const QString& title, const QString& text) = 0;
  // The notice: no icon, one OK button, `title` as caption, `text` as plain text.
  virtual void ShowNotice(const QString& title, const QString& text) = 0;
};

// Real QMessageBox dialogs, owned by the active window (none: application-modal).
MessageBoxes& QtMessageBoxes();

}  // namespace sepic
