#pragma once

#include <string>

namespace sepic {

// A window's two kinds of modal box, behind a seam so that tests record them instead
// of blocking on them. Texts are UTF-8; both return once the user has pressed OK.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // The error box: error icon, one OK button, `title` as caption, `text` as plain text.
  virtual void ShowError(const std::string& title, const std::string& text) = 0;
  // The notice: no icon, one OK button, `title` as caption, `text` as plain text.
  virtual void ShowNotice(const std::string& title, const std::string& text) = 0;
};

}  // namespace sepic
