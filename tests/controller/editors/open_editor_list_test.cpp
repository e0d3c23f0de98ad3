// The list of open editors keeps the entries the controller hands it.
#include "editors/open_editor_list.h"

#include <gtest/gtest.h>

#include <vector>

using Korventon::OpenEditor;
using Korventon::OpenEditorList;

namespace {

// Ignores what it is told, because these tests only look at which pointers the list holds and in
// what order.
struct ListedEditor : OpenEditor {
    void setParameter(Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue) override {}
};

}  // namespace

TEST(OpenEditorList, AddsRemovesFirstEntriesAndKnowsItsCapacity)
{
    // One more editor than the list can hold; the last one is there to be refused.
    std::vector<ListedEditor> editors(OpenEditorList::kCapacity + 1);
    OpenEditorList list;
    EXPECT_FALSE(list.add(nullptr));
    // Removing an editor that is not listed reports failure.
    EXPECT_FALSE(list.remove(&editors[0]));

    // An editor listed twice stays listed once after one removal.
    EXPECT_TRUE(list.add(&editors[0]));
    EXPECT_TRUE(list.add(&editors[0]));
    EXPECT_TRUE(list.remove(&editors[0]));
    EXPECT_EQ(list.count(), 1);
    list.clear();
    EXPECT_EQ(list.count(), 0);

    for (int i = 0; i < OpenEditorList::kCapacity; ++i) EXPECT_TRUE(list.add(&editors[i]));
    EXPECT_FALSE(list.add(&editors[OpenEditorList::kCapacity]));
    EXPECT_TRUE(list.remove(&editors[3]));
    std::vector<OpenEditor*> walked;
    list.forEach([&](OpenEditor* editor) { walked.push_back(editor); });
    ASSERT_EQ(walked.size(), static_cast<size_t>(OpenEditorList::kCapacity - 1));
    // Removing entry 3 closes the gap and keeps the order: entry 2 stays, and editor 4 moves into
    // place 3.
    EXPECT_EQ(walked[2], &editors[2]);
    EXPECT_EQ(walked[3], &editors[4]);
}
