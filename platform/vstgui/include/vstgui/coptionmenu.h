#pragma once
// A control that shows its current entry and opens a popup of entries on click; its value is
// the index of the current entry.

#include <functional>
#include <string>
#include <vector>

#include "vstgui/cparamdisplay.h"

namespace VSTGUI {

class CMenuItem : public CBaseObject
{
public:
    enum Flags {
        kNoFlags = 0,
        kDisabled = 1 << 0,
        kTitle = 1 << 1,
        kChecked = 1 << 3,
        kSeparator = 1 << 4
    };

    explicit CMenuItem(UTF8StringPtr title, int32_t flags = kNoFlags)
        : title_(title ? title : ""), flags_(flags)
    {}

    void setTitle(UTF8StringPtr title) { title_ = title ? title : ""; }
    UTF8StringPtr getTitle() const { return title_.c_str(); }
    void setChecked(bool state) { flags_ = state ? (flags_ | kChecked) : (flags_ & ~kChecked); }
    bool isChecked() const { return (flags_ & kChecked) != 0; }
    void setEnabled(bool state) { flags_ = state ? (flags_ & ~kDisabled) : (flags_ | kDisabled); }
    bool isEnabled() const { return (flags_ & kDisabled) == 0; }
    bool isSeparator() const { return (flags_ & kSeparator) != 0; }

private:
    std::string title_;
    int32_t flags_;
};

class COptionMenu : public CParamDisplay
{
public:
    enum Style : int32_t { kPopupStyle = 1 << 9, kCheckStyle = 1 << 10 };

    COptionMenu(const CRect& size, CControlListener* listener, int32_t tag,
                CBitmap* background = nullptr, CBitmap* bgWhenClick = nullptr,
                const int32_t style = 0);
    ~COptionMenu() override;
    COptionMenu(const COptionMenu&) = delete;
    COptionMenu& operator=(const COptionMenu&) = delete;

    // index -1 appends; the maximum follows the number of entries.
    virtual CMenuItem* addEntry(UTF8StringPtr title, int32_t index = -1,
                                int32_t itemFlags = CMenuItem::kNoFlags);
    virtual CMenuItem* addSeparator();
    CMenuItem* getEntry(int32_t index) const;
    int32_t getNbEntries() const { return static_cast<int32_t>(items_.size()); }
    virtual bool removeEntry(int32_t index);
    virtual bool removeAllEntry();

    virtual bool setCurrent(int32_t index, bool countSeparator = true);
    int32_t getCurrentIndex(bool countSeparator = false) const;
    CMenuItem* getCurrent() const { return getEntry(currentIndex_); }
    virtual bool checkEntry(int32_t index, bool state);
    virtual bool checkEntryAlone(int32_t index);
    bool isCheckEntry(int32_t index) const;
    void setNbItemsPerColumn(int32_t val) { nbItemsPerColumn_ = val; }
    int32_t getNbItemsPerColumn() const { return nbItemsPerColumn_; }
    // The entry chosen in the last popup, or -1.
    int32_t getLastResult() const { return lastResult_; }

    using PopupCallback = std::function<void(COptionMenu* menu)>;
    // Opens the popup by the control and returns without waiting for the user; the menu stays
    // alive until the popup closes, then getLastResult() holds the choice and the callback
    // runs. False when no popup could open: the callback does not run.
    virtual bool popup(const PopupCallback& callback = {});

    void setValue(float val) override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

    CLASS_METHODS_NOCOPY(COptionMenu, CParamDisplay)

private:
    void updateRange();

    std::vector<CMenuItem*> items_;
    CBitmap* bgWhenClick_;
    int32_t currentIndex_ = -1;
    int32_t lastResult_ = -1;
    int32_t nbItemsPerColumn_ = -1;
    bool inPopup_ = false;
};

}  // namespace VSTGUI
