// The editor the host talks to: the controller's view made on demand, its
// rectangle, open and close cycles, keys, wheel, knob modes and resizes,
// against a controller whose views record what they are told.
#include "kvt_editor_wrapper.h"

#include "vst2/audio_effect_x.h"

#include "public.sdk/source/vst/vsteditcontroller.h"
#include "test_support.h"
#include "vstgui/cvstguitimer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace Steinberg;
using Korventon::KVTEditorWrapper;

namespace {

// Drives KVTEditorWrapper against a FakeController whose createView hands out FakeViews. The views
// write into the controller's ViewLog, which outlives them, so a test can still read what happened
// after a view was deleted. Requests to the host take another path: hostCallback puts them into
// the global windowRequests, which SetUp empties before each test. EditorFixture ties these
// together and owns the wrapper, and a test changes controller.settings before the wrapper first
// asks for a view.
struct KeyCall {
    char16 character;
    int16 code;
    int16 modifiers;
    bool down;
};

// Everything the views of one controller were told.
struct ViewLog {
    int created = 0;
    int attached = 0;
    int removed = 0;
    int released = 0;
    void* parent = nullptr;
    IPlugFrame* frame = nullptr;
    std::vector<KeyCall> keys;
    float wheel = 0.0f;
};

// Each view copies these when it is created, so a change reaches later views and not one that
// already exists.
struct ViewSettings {
    ViewRect size{0, 0, 448, 601};
    bool reportsSize = true;
    bool livesInX11 = true;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// Counts its own references, starting at one for whoever called createView. The release that
// brings the count to zero deletes the view, so it must be made with new.
class FakeView : public IPlugView
{
public:
    FakeView(ViewLog& record, const ViewSettings& given) : log(record), settings(given) {}
    virtual ~FakeView() = default;

    tresult PLUGIN_API queryInterface(const TUID, void** obj) override
    {
        *obj = nullptr;
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() override { return ++references; }
    uint32 PLUGIN_API release() override
    {
        if (--references > 0) return references;
        // Counted before the delete, because log is reached through a member of this object. Only
        // the final release counts, so released equals the number of views destroyed.
        ++log.released;
        delete this;
        return 0;
    }

    tresult PLUGIN_API isPlatformTypeSupported(FIDString type) override
    {
        return settings.livesInX11 && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0
                   ? kResultTrue
                   : kResultFalse;
    }
    tresult PLUGIN_API attached(void* parent, FIDString type) override
    {
        // Recorded before the type is checked, so a refused attach counts as well.
        ++log.attached;
        log.parent = parent;
        return isPlatformTypeSupported(type) == kResultTrue ? kResultOk : kResultFalse;
    }
    tresult PLUGIN_API removed() override
    {
        ++log.removed;
        return kResultOk;
    }
    tresult PLUGIN_API onWheel(float distance) override
    {
        log.wheel = distance;
        return kResultTrue;
    }
    // Key downs are taken, key ups are not.
    tresult PLUGIN_API onKeyDown(char16 key, int16 code, int16 modifiers) override
    {
        log.keys.push_back({key, code, modifiers, true});
        return kResultTrue;
    }
    tresult PLUGIN_API onKeyUp(char16 key, int16 code, int16 modifiers) override
    {
        log.keys.push_back({key, code, modifiers, false});
        return kResultFalse;
    }
    tresult PLUGIN_API getSize(ViewRect* size) override
    {
        // On refusal the caller's rectangle is left untouched, so its contents say nothing about
        // the view.
        if (!settings.reportsSize) return kResultFalse;
        *size = settings.size;
        return kResultOk;
    }
    tresult PLUGIN_API onSize(ViewRect*) override { return kResultOk; }
    tresult PLUGIN_API onFocus(TBool) override { return kResultOk; }
    tresult PLUGIN_API setFrame(IPlugFrame* frame) override
    {
        log.frame = frame;
        return kResultOk;
    }
    tresult PLUGIN_API canResize() override { return kResultFalse; }
    tresult PLUGIN_API checkSizeConstraint(ViewRect*) override { return kResultFalse; }

private:
    ViewLog& log;
    ViewSettings settings;
    uint32 references = 1;
};
#pragma GCC diagnostic pop

class FakeController : public Vst::EditController
{
public:
    ViewLog log;
    ViewSettings settings;
    bool refusesKnobModes = false;

    IPlugView* PLUGIN_API createView(FIDString name) override
    {
        // Another view name, or none, gives null and leaves the created count alone.
        if (!name || std::strcmp(name, Vst::ViewType::kEditor) != 0) return nullptr;
        ++log.created;
        return new FakeView(log, settings);
    }
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override
    {
        // Hides just the one interface that carries knob modes; other requests go on to the real
        // controller. The out pointer is cleared along with the refusal.
        if (refusesKnobModes && FUnknownPrivate::iidEqual(iid, Vst::IEditController2::iid)) {
            *obj = nullptr;
            return kNoInterface;
        }
        return EditController::queryInterface(iid, obj);
    }
};

struct WindowRequest {
    VstInt32 width;
    VstIntPtr height;
};
// Global because hostCallback is a plain function with no object of the test to write to.
std::vector<WindowRequest> windowRequests;

VstIntPtr hostCallback(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void*, float)
{
    if (opcode == audioMasterVersion) return 2400;
    // The width travels in index and the height in value, hence the two different integer types in
    // WindowRequest.
    if (opcode == audioMasterSizeWindow) windowRequests.push_back({index, value});
    return 1;
}

struct SilentEffect : AudioEffectX {
    SilentEffect() : AudioEffectX(&hostCallback, 1, 0) {}
    void processReplacing(float**, float**, VstInt32) override {}
};

struct EditorFixture : ::testing::Test {
    FakeController controller;
    SilentEffect effect;
    // Declared after controller and effect, so it is destroyed before them: the wrapper is built
    // on pointers to both, and its destructor still calls into the controller.
    std::unique_ptr<KVTEditorWrapper> editor;
    int window = 0;
    // Just a distinct address to recognise in the log; FakeView records it and does not use it as
    // a window.
    void* parent = &window;

    void SetUp() override { windowRequests.clear(); }
    KVTEditorWrapper& make()
    {
        // On a second call the new wrapper is built before the old one is deleted, so for a moment
        // both exist on the same controller.
        editor = std::make_unique<KVTEditorWrapper>(&effect, &controller);
        return *editor;
    }
    static void expectNoRect(KVTEditorWrapper& e)
    {
        ERect none{};
        // Starts out non-null, so the check below proves that a failed getRect clears the pointer.
        ERect* r = &none;
        EXPECT_FALSE(e.getRect(&r));
        EXPECT_EQ(r, nullptr);
    }
    ERect rectOf(KVTEditorWrapper& e)
    {
        ERect* r = nullptr;
        EXPECT_TRUE(e.getRect(&r));
        // Returns a copy, which stays valid after the wrapper closes. A null result becomes an
        // empty rectangle, so the test fails on its numbers instead of crashing.
        return r ? *r : ERect{};
    }
};

// Takes the edges in ERect's order, top first: a view 448 wide and 601 high reads 0, 0, 601, 448.
void expectRect(const ERect& r, int top, int left, int bottom, int right)
{
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.bottom, bottom);
    EXPECT_EQ(r.right, right);
}

}  // namespace

TEST_F(EditorFixture, ASizeRequestBeforeOpenMakesTheViewAndAnswersItsSize)
{
    KVTEditorWrapper& e = make();
    expectRect(rectOf(e), 0, 0, 601, 448);
    EXPECT_EQ(controller.log.created, 1);
    // The cast gives the address of the IPlugFrame base, which can differ from the address of the
    // wrapper itself.
    EXPECT_EQ(controller.log.frame, static_cast<IPlugFrame*>(&e));
    EXPECT_EQ(controller.log.attached, 0);
    EXPECT_FALSE(e.isOpen());
    ERect* none = nullptr;
    EXPECT_FALSE(e.getRect(nullptr));
    EXPECT_TRUE(e.getRect(&none));
    // Still one: the second size request reuses the view that the first one made.
    EXPECT_EQ(controller.log.created, 1);
}

TEST_F(EditorFixture, OpenCloseOpenAttachesAFreshViewWithTheSameRectangle)
{
    KVTEditorWrapper& e = make();
    ASSERT_TRUE(e.open(parent));
    EXPECT_TRUE(e.isOpen());
    EXPECT_EQ(controller.log.attached, 1);
    EXPECT_EQ(controller.log.parent, parent);
    e.close();
    EXPECT_FALSE(e.isOpen());
    EXPECT_EQ(controller.log.removed, 1);
    EXPECT_EQ(controller.log.released, 1);
    EXPECT_EQ(controller.log.frame, nullptr);

    ASSERT_TRUE(e.open(parent));
    EXPECT_EQ(controller.log.created, 2);
    EXPECT_EQ(controller.log.attached, 2);
    expectRect(rectOf(e), 0, 0, 601, 448);
    e.close();
    // The second close finds nothing open, so removed stays at 2, one for each open.
    e.close();
    EXPECT_EQ(controller.log.removed, 2);
}

TEST_F(EditorFixture, KeysReachTheViewWithTheCharacterOfTheirVirtualKey)
{
    KVTEditorWrapper& e = make();
    VstKeyCode key{'a', 0, 0};
    EXPECT_FALSE(e.onKeyDown(key));  // no view yet
    ASSERT_TRUE(e.open(parent));

    // From 128 up the character is the key minus 128 plus 48: 130 gives 50 and 255 gives 175.
    // Space gives 32, and the remaining keys give 0.
    struct Case {
        VstKeyCode key;
        char16 character;
    } cases[] = {
        {{'x', VKEY_SPACE, 0}, 32}, {{'a', 0, 0}, 0},  // the host's character is not passed on
        {{0, 130, 4}, 50},                             // keys from 128 up
        {{0, 255, 1}, 175},         {{0, 12, 2}, 0},
    };
    for (Case& c : cases) {
        // Emptied for each case, so the two entries expected below are this key's down and up.
        controller.log.keys.clear();
        EXPECT_TRUE(e.onKeyDown(c.key));
        EXPECT_FALSE(e.onKeyUp(c.key));  // the view takes no key up
        ASSERT_EQ(controller.log.keys.size(), 2u);
        for (const KeyCall& k : controller.log.keys) {
            EXPECT_EQ(k.character, c.character) << int(c.key.virt);
            EXPECT_EQ(k.code, c.key.virt);
            EXPECT_EQ(k.modifiers, c.key.modifier);
        }
    }
}

TEST_F(EditorFixture, WheelGoesToTheViewOnceThereIsOne)
{
    KVTEditorWrapper& e = make();
    EXPECT_FALSE(e.onWheel(1.0f));
    ASSERT_TRUE(e.open(parent));
    EXPECT_TRUE(e.onWheel(-2.0f));
    EXPECT_EQ(controller.log.wheel, -2.0f);
}

TEST_F(EditorFixture, KnobModesPassThroughTheControllersSecondInterface)
{
    KVTEditorWrapper& e = make();
    struct Case {
        VstInt32 mode;
        bool accepted;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {-1, false}};
    for (const Case& c : cases) EXPECT_EQ(e.setKnobMode(c.mode), c.accepted) << c.mode;
    ASSERT_TRUE(e.setKnobMode(2));
    // Read from the class and not from an object: the mode is shared by all controllers in the
    // process and outlasts this test.
    EXPECT_EQ(Vst::EditController::getHostKnobMode(), Vst::kLinearMode);

    // Switched on after earlier calls succeeded, so the wrapper has to ask for the interface again
    // on this call.
    controller.refusesKnobModes = true;
    EXPECT_FALSE(e.setKnobMode(0));
}

TEST_F(EditorFixture, AResizeToANewSizeAsksTheHostOnce)
{
    KVTEditorWrapper& e = make();
    // larger does not start at the origin, so the request must carry differences: 510 - 10 = 500
    // wide and 320 - 20 = 300 high.
    ViewRect same{0, 0, 448, 601}, larger{10, 20, 510, 320};
    EXPECT_EQ(e.resizeView(nullptr, &same), kResultFalse);  // no view yet
    ASSERT_TRUE(e.open(parent));
    EXPECT_EQ(e.resizeView(nullptr, nullptr), kResultFalse);
    EXPECT_EQ(e.resizeView(nullptr, &same), kResultOk);
    EXPECT_TRUE(windowRequests.empty());

    EXPECT_EQ(e.resizeView(nullptr, &larger), kResultFalse);
    ASSERT_EQ(windowRequests.size(), 1u);
    EXPECT_EQ(windowRequests[0].width, 500);
    EXPECT_EQ(windowRequests[0].height, 300);
    EXPECT_EQ(e.resizeView(nullptr, &larger), kResultOk);
    EXPECT_EQ(windowRequests.size(), 1u);
    // The stored rectangle follows the new size but starts at 0, 0, without the offset of 10, 20.
    expectRect(rectOf(e), 0, 0, 300, 500);
}

TEST_F(EditorFixture, AViewForAnotherPlatformLeavesNoEditor)
{
    controller.settings.livesInX11 = false;
    KVTEditorWrapper& e = make();
    expectNoRect(e);
    EXPECT_EQ(controller.log.released, 1);
    EXPECT_EQ(controller.log.frame, nullptr);
    // The controller is given up too: nothing asks it again.
    EXPECT_FALSE(e.open(parent));
    EXPECT_FALSE(e.setKnobMode(0));
    EXPECT_EQ(controller.log.created, 1);
    // The one left is the controller's own from its construction. The wrapper gave its reference
    // back although it still exists.
    EXPECT_EQ(controller.getRefCount(), 1);
}

TEST_F(EditorFixture, AViewWithoutAPositiveSizeGivesNoRectangle)
{
    controller.settings.reportsSize = false;
    expectNoRect(make());

    // Restores reportsSize, so the second wrapper fails on the zero size alone.
    controller.settings = ViewSettings{};
    controller.settings.size = ViewRect{0, 0, 0, 0};
    expectNoRect(make());
}

TEST_F(EditorFixture, DeletingTheWrapperClosesAnOpenEditorAndGivesBackTheController)
{
    KVTEditorWrapper& e = make();
    // One reference from construction and one taken by the wrapper.
    EXPECT_EQ(controller.getRefCount(), 2);
    ASSERT_TRUE(e.open(parent));
    // From here e refers to a deleted object, so only the controller may be looked at.
    editor.reset();
    EXPECT_EQ(controller.log.removed, 1);
    EXPECT_EQ(controller.log.released, 1);
    EXPECT_EQ(controller.getRefCount(), 1);
}

TEST_F(EditorFixture, TheWrapperIsTheViewsFrameAndNothingElse)
{
    KVTEditorWrapper& e = make();
    void* obj = &window;
    EXPECT_EQ(e.queryInterface(IPlugFrame::iid, &obj), kResultOk);
    EXPECT_EQ(obj, static_cast<IPlugFrame*>(&e));
    EXPECT_EQ(e.queryInterface(FUnknown::iid, &obj), kResultOk);
    EXPECT_EQ(e.queryInterface(IPlugView::iid, &obj), kNoInterface);
    EXPECT_EQ(obj, nullptr);
    // Both calls answer 1 because the count is fixed: the wrapper's lifetime belongs to its
    // unique_ptr, and a view's release cannot delete it.
    EXPECT_EQ(e.addRef(), 1u);
    EXPECT_EQ(e.release(), 1u);
}

// A setting of 1 says yes and 0 says no whatever the view supports; -1 and 7 leave the answer to a
// probe of the controller's view.
TEST_F(EditorFixture, HasEditorFollowsTheSwitchThenAsksTheController)
{
    struct Case {
        int32_t setting;
        bool livesInX11;
        bool expected;
    } cases[] = {
        {1, false, true}, {0, true, false}, {-1, true, true}, {-1, false, false}, {7, true, true}};
    for (const Case& c : cases) {
        Korventon::gPluginHasEditor = c.setting;
        controller.settings.livesInX11 = c.livesInX11;
        EXPECT_EQ(KVTEditorWrapper::hasEditor(&controller), c.expected) << c.setting;
    }
    // The switch is global and outlives this test, so it is left at the value that asks the
    // controller.
    Korventon::gPluginHasEditor = -1;
    EXPECT_FALSE(KVTEditorWrapper::hasEditor(nullptr));
    // Every probe view was given back.
    EXPECT_EQ(controller.log.released, controller.log.created);
}

TEST_F(EditorFixture, TheHostsIdleCallsRunTheToolkitsLoop)
{
    Korventon::ManualClock clock;
    struct Target : VSTGUI::CBaseObject {
        int fired = 0;
        VSTGUI::CMessageResult notify(VSTGUI::CBaseObject*, VSTGUI::IdStringPtr) override
        {
            ++fired;
            return VSTGUI::kMessageNotified;
        }
    } target;
    // Runs from construction with a period of 10 ms: after 9 ms an idle call fires nothing, and
    // one more millisecond makes it due.
    auto* timer = new VSTGUI::CVSTGUITimer(&target, 10, true);
    KVTEditorWrapper& e = make();
    clock.advance(9);
    e.idle();
    EXPECT_EQ(target.fired, 0);
    clock.advance(1);
    e.idle();
    EXPECT_EQ(target.fired, 1);
    // Dropped while target still exists, since the timer notifies it by pointer.
    timer->forget();
}
