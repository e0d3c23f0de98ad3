#pragma once
// A private X server for a test: Xvfb started without a shell on a display number it picks
// itself, stopped and reaped when the object goes.

#include <string>

namespace Korventon {

class XvfbServer
{
public:
    // screen: Xvfb's WIDTHxHEIGHTxDEPTH of its one screen.
    explicit XvfbServer(const std::string& screen = "640x480x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Empty when the server did not come up; then error() says why.
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    int pid_ = -1;
    std::string display_;
    std::string error_;
};

}  // namespace Korventon
