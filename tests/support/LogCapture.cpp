#include "support/LogCapture.h"

LogCapture::LogCapture()
    : listener([this](LogLevel level, std::string_view message) {
          if (level != LogLevel::Info)
              (level == LogLevel::Error ? errors : warnings).emplace_back(message);
      })
{
}
