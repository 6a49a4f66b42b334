// One data folder, one copy of the game at a time: two would each write over what the other keeps.
#include <filesystem>

#include "app/programs.h"
#include "journeys/journey.h"
#include "platform/desktop/machine.h"

namespace {

using testing::HasSubstr;

TEST_F(Journey, ASecondCopyOnTheSameDataSaysSoAndEndsWhileTheFirstPlaysOn) {
    StartAtHome();
    const std::string folder = CurrentPlatform().facts.dataFolder;
    const auto kept = ReadFile(folder + "/preferences");
    ASSERT_TRUE(kept);

    for (const char* name : {"brightmoor", "brightmoor-drive"}) {
        Process second(name, {"--data", folder});
        EXPECT_EQ(second.Wait(), 1) << name;
        EXPECT_THAT(second.Errors(),
                    testing::AllOf(HasSubstr("Brightmoor Casino is already open on this player's data."),
                                   HasSubstr("ブライトムーアカジノは、このプレイデータですでに起動しています。"),
                                   testing::EndsWith(folder + "\n")));
    }
    EXPECT_EQ(ReadFile(folder + "/preferences"), kept);
    player.WaitAndTap("Footer/Settings");
    player.Until("settings.delete");
}

TEST(DataFolder, IsLetGoOfWhenTheCopyThatHeldItIsKilled) {
    const TemporaryFolder folder;
    Process holder("brightmoor-drive", {"--data", folder.path});
    // Its built-in server keeps its database there, once the folder is held.
    for (int tries = 0; tries < 600 && !std::filesystem::exists(folder.path + "/server.db"); ++tries) usleep(50'000);
    EXPECT_THROW(DataFolderLock{folder.path}, DataFolderInUse);
    holder.Kill();
    EXPECT_NO_THROW(DataFolderLock{folder.path});
}

}  // namespace
