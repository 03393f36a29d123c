/*
 * Gives each state its name; a value outside the four, possible through a cast, gives "Unknown".
 */
#include "game/ui/WindowStatus.h"

const char* WindowStatusName(WindowStatus status) {
  switch (status) {
    case WindowStatus::Opening: return "Opening";
    case WindowStatus::Opened: return "Opened";
    case WindowStatus::Closing: return "Closing";
    case WindowStatus::Closed: return "Closed";
  }
  return "Unknown";
}
