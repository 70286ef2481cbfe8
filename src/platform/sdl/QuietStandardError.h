// Keeps standard error shut while it lives. The system libraries under SDL (sound
// servers, display protocols) print lines of their own while SDL probes for a device
// that is not there; the game says what is missing in one line of its own instead.
#pragma once

namespace platform {

class QuietStandardError {
  public:
    QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError();

  private:
    int saved_ = -1;  // the real standard error, put back at the end
};

}  // namespace platform
