#pragma once

#include <thread>

namespace quorvin {

// Reads the font configuration on a thread of its own while the application
// connects to the window system. fontconfig parses its XML files once per
// process, and that is the greater part of the time before a window's first
// text can be measured; done beside the connection, it costs the start next
// to nothing. Wait before the first font is made.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;
    ~FontConfigWarmUp();

    void Wait();

private:
    std::thread thread_;
};

}  // namespace quorvin
