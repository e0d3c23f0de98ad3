/*
 * Keeps a list of menu items with one current entry and lets the user choose another through the
 * frame's popup. A press opens an edit and calls popup(); the choice comes back through a callback
 * that sets the current entry, reports the change and closes the edit. The control value stands
 * for an entry index, so the range follows the item count.
 */
#include "vstgui/coptionmenu.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"

namespace VSTGUI {

COptionMenu::COptionMenu(const CRect& rect, CControlListener* l, int32_t t, CBitmap* background,
                         CBitmap* bgWhenClick, const int32_t st)
    : CParamDisplay(rect, background, st), bgWhenClick_(bgWhenClick)
{
    listener = l;
    tag = t;
    if (bgWhenClick_) bgWhenClick_->remember();
    updateRange();
}

COptionMenu::~COptionMenu()
{
    removeAllEntry();
    if (bgWhenClick_) bgWhenClick_->forget();
}

void COptionMenu::updateRange()
{
    vmin = 0.f;
    // Three entries give a range of 0 to 2; one or none gives 0 to 0.
    vmax = items_.empty() ? 0.f : static_cast<float>(items_.size() - 1);
}

CMenuItem* COptionMenu::addEntry(UTF8StringPtr title, int32_t index, int32_t itemFlags)
{
    // The menu owns this reference and releases it when the entry is removed, so the returned
    // pointer is only borrowed. An index outside the list appends.
    auto* item = new CMenuItem(title, itemFlags);
    if (index < 0 || index >= getNbEntries())
        items_.push_back(item);
    else
        items_.insert(items_.begin() + index, item);
    updateRange();
    return item;
}

CMenuItem* COptionMenu::addSeparator() { return addEntry("", -1, CMenuItem::kSeparator); }

CMenuItem* COptionMenu::getEntry(int32_t index) const
{
    if (index < 0 || index >= getNbEntries()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

bool COptionMenu::removeEntry(int32_t index)
{
    CMenuItem* item = getEntry(index);
    if (!item) return false;
    items_.erase(items_.begin() + index);
    item->forget();
    // Keeps the index inside the shorter list; removing the only entry leaves -1.
    if (currentIndex_ >= getNbEntries()) currentIndex_ = getNbEntries() - 1;
    updateRange();
    return true;
}

bool COptionMenu::removeAllEntry()
{
    for (CMenuItem* item : items_) item->forget();
    std::vector<CMenuItem*>().swap(items_);
    currentIndex_ = -1;
    updateRange();
    return true;
}

bool COptionMenu::setCurrent(int32_t index, bool countSeparator)
{
    if (!getEntry(index)) return false;
    currentIndex_ = index;
    if (style & kCheckStyle) checkEntryAlone(index);
    value = static_cast<float>(index);
    invalid();
    return true;
}

int32_t COptionMenu::getCurrentIndex(bool countSeparator) const { return currentIndex_; }

bool COptionMenu::checkEntry(int32_t index, bool state)
{
    CMenuItem* item = getEntry(index);
    if (!item) return false;
    item->setChecked(state);
    return true;
}

bool COptionMenu::checkEntryAlone(int32_t index)
{
    // An index with no entry unchecks them all and makes the result false.
    for (int32_t i = 0; i < getNbEntries(); ++i)
        items_[static_cast<size_t>(i)]->setChecked(i == index);
    return getEntry(index) != nullptr;
}

bool COptionMenu::isCheckEntry(int32_t index) const
{
    CMenuItem* item = getEntry(index);
    return item && item->isChecked();
}

void COptionMenu::setValue(float val)
{
    CParamDisplay::setValue(val);
    // Rounds to the nearest entry, so 1.6 selects entry 2. A value with no entry behind it leaves
    // the current index alone.
    const auto index = static_cast<int32_t>(value + 0.5f);
    if (getEntry(index)) {
        currentIndex_ = index;
        if (style & kCheckStyle) checkEntryAlone(index);
    }
}

bool COptionMenu::popup(const PopupCallback& callback)
{
    CFrame* frame = getFrame();
    lastResult_ = -1;
    if (!frame || items_.empty()) return false;
    CRect where(size);
    CPoint origin(where.left, where.top);
    localToFrame(origin);
    where.moveTo(origin.x, origin.y);
    inPopup_ = true;
    invalid();
    // The menu must outlive an open popup. This reference is released once: by the callback if the
    // popup was shown, or below if it wasn't. In the callback forget() comes last because it may
    // destroy the menu.
    remember();
    const bool shown = frame->popupMenu(this, where, [this, callback](int32_t chosen) {
        inPopup_ = false;
        invalid();
        const CMenuItem* item = getEntry(chosen);
        // Anything but an enabled, ordinary entry becomes -1, which onMouseDown() takes as no
        // choice.
        lastResult_ = item && item->isEnabled() && !item->isSeparator() ? chosen : -1;
        if (callback) callback(this);
        forget();
    });
    if (!shown) {
        inPopup_ = false;
        invalid();
        forget();
    }
    return shown;
}

void COptionMenu::draw(CDrawContext* context)
{
    if (!(style & kNoDrawStyle)) {
        drawBack(context, inPopup_ ? bgWhenClick_ : nullptr);
        if (CMenuItem* item = getCurrent()) drawText(context, item->getTitle());
    }
    setDirty(false);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & (kLButton | kRButton))) return kMouseEventNotHandled;
    CBaseObjectGuard guard(this);
    // The gesture lasts while the popup is open.
    beginEdit();
    const bool shown = popup([](COptionMenu* menu) {
        if (menu->getLastResult() >= 0) {
            menu->setCurrent(menu->getLastResult());
            menu->valueChanged();
        }
        menu->endEdit();
    });
    // A false result is taken to mean that the callback won't run, so the edit is closed here
    // instead.
    if (!shown) endEdit();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

}  // namespace VSTGUI
