#include "tests/faces/pc_test.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PcWindowTest = PcTest;
INSTANTIATE_TEST_SUITE_P(Styles, PcWindowTest, kPcStyles);

TEST_P(PcWindowTest, OpensInTheDesignLayout) {
    open([&] {
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 9600, 7200));
        EXPECT_THAT(boundsOf(L"fraMaskWindow", 0), IsRect(50, 50, 8180, 5400));
        EXPECT_THAT(boundsOf(L"fraHSKeys"), IsRect(-60, 5460, 9650, 660));
        EXPECT_THAT(boundsOf(L"fraVSKeys"), IsRect(8300, -80, 1250, 5580));
        EXPECT_THAT(softKey(KEY_H3).Bounds(), IsRect(3600, 180, 1180, 480));
        EXPECT_THAT(softKey(KEY_V7).Bounds(), IsRect(40, 5050, 1180, 480));
        EXPECT_THAT(boundsOf(L"ProgressBar"), IsRect(0, 6180, 1700, 340));
        EXPECT_THAT(boundsOf(L"DialogRow"), IsRect(1700, 6200, transponder() ? 6470 : 7730, 310));
        EXPECT_EQ(window().Controls().find(L"lblVersion") != nullptr, transponder());
        EXPECT_FALSE(control(L"KeyExit").Visible());
        EXPECT_FALSE(softKey(KEY_INFO).Visible());
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

}  // namespace
}  // namespace quavface
