// The first and last screens: the loading bar follows start-up's progress, a key leads on only
// once the bar is full (or 7 seconds pass), and the exit screen ends the run once, on a key or
// after 5 seconds.
#include <gtest/gtest.h>

#include "gui/progress.h"
#include "screens/loading_screen.h"
#include "screens/name_entry.h"
#include "screens_fixture.h"

namespace nacre {
namespace {

class LoadingTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        data.write(
            "first.ini",
            "[main]\r\nxs=640\r\nys=480\r\n[loading]\r\ntype=progress\r\nx=100\r\ny=400\r\nxs=400\r\nys=20\r\n"
            "0=e\r\n1=f\r\n[e]\r\n[f]\r\n[press]\r\ntype=sprite\r\n[loading_text]\r\ntype=text\r\nname=Loading\r\n");
        data.write("exit.ini",
                   "[main]\r\n[logo]\r\ntype=sprite\r\n[developer]\r\ntype=sprite\r\n[publisher]\r\ntype=sprite\r\n");
    }
    Window* element(const char* name) { return top() ? top()->FindChild(name) : nullptr; }
    bool onLoadingScreen() { return dynamic_cast<LoadingScreen*>(top()) != nullptr; }
    bool onExitScreen() { return dynamic_cast<ExitScreen*>(top()) != nullptr; }
    // Where the loading screen leads without a current player.
    bool onNameEntry() { return dynamic_cast<NameEntry*>(top()) != nullptr; }
};

TEST_F(LoadingTest, TheStartUpStepsFillTheBarToExactlyOne) {
    PushScreen(CreateLoadingScreen());
    ASSERT_TRUE(onLoadingScreen());
    EXPECT_TRUE(element("press")->hidden);
    const float steps[] = {0.1f,  0.1f,  0.2f,  0.1f,  0.1f,  0.1f,  0.01f, 0.01f,
                           0.03f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.1f,  0.1f};
    float last = 0.0f;
    for (float s : steps) {
        AdvanceLoading(s);
        EXPECT_GT(element("loading")->GetValue(), last);  // each step redraws and updates the bar
        last = element("loading")->GetValue();
    }
    EXPECT_EQ(loadingProgress(), 1.0f);
    EXPECT_FALSE(element("press")->hidden);
    EXPECT_TRUE(element("loading_text")->hidden);
    AdvanceLoading(0.5f);
    EXPECT_EQ(loadingProgress(), 1.0f);
}

TEST_F(LoadingTest, AKeyLeadsOnOnlyOnceTheBarIsFull) {
    PushScreen(CreateLoadingScreen());
    AdvanceLoading(0.5f);
    step(3);
    tap(kKeyEnter);
    tap(kKeyLeftButton, packPosition(10, 10));
    EXPECT_TRUE(onLoadingScreen());
    CompleteLoading();
    EXPECT_TRUE(onLoadingScreen());
    keyDown(kKeyLeftButton, packPosition(10, 10));
    EXPECT_TRUE(onNameEntry());
    // The release of that button is swallowed by the new screen, which has not been updated.
    keyUp(kKeyLeftButton, packPosition(10, 10));
    EXPECT_TRUE(onNameEntry());
}

TEST_F(LoadingTest, WithoutAKeyTheFullBarLeadsOnAfterSevenSeconds) {
    PushScreen(CreateLoadingScreen());
    step(300);
    EXPECT_TRUE(onLoadingScreen());  // not full: it waits however long it takes
    CompleteLoading();               // full and older than 7 s: the redraw's update leads on
    EXPECT_TRUE(onNameEntry());

    SwitchToScreen(CreateLoadingScreen());
    CompleteLoading();
    step(280);
    EXPECT_EQ(top()->age, 7001);
    EXPECT_TRUE(onLoadingScreen());
    step();
    EXPECT_TRUE(onNameEntry());
}

TEST_F(LoadingTest, TheExitScreenEndsTheRunOnceOnAKeyOrAfterFiveSeconds) {
    SwitchToScreen(CreateExitScreen());
    ASSERT_TRUE(onExitScreen());
    EXPECT_EQ(top()->focus, -1);
    keyDown('A');  // even before its first update
    EXPECT_EQ(root().childCount(), 0);

    SwitchToScreen(CreateExitScreen());
    step(200);
    EXPECT_TRUE(onExitScreen());
    step(1);  // age 5025
    EXPECT_EQ(root().childCount(), 0);
}

}  // namespace
}  // namespace nacre
