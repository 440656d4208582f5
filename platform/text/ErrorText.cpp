#include "platform/text/ErrorText.h"

namespace sepic {

std::string ErrorText(std::string message) {
  // Bytes of a multi-byte UTF-8 character are all above '.', as the character is.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

}  // namespace sepic
