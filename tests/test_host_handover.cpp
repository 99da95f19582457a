// The registrar's hand-over of caution messages: what it offers in `cmessage2`, frame by frame, as
// the caution line displaces, releases and takes messages (the line's moves are written by hand here).
#include <vector>

#include "support.h"

namespace {

struct Frame {
    const char* what;
    int32_t shown, displaced;  // cmessage1 and cmod1 as the line left them before this frame
    int32_t offered;           // cmessage2 during the frame
};

void run_frames(host::Host& h, const std::vector<Frame>& frames) {
    for (const Frame& f : frames) {
        h.cell("cmessage1") = f.shown;
        h.cell("cmod1") = f.displaced;
        h.run_frames(1);
        EXPECT_EQ(h.cell("cmessage2"), f.offered) << f.what;
    }
}

TEST(Handover, OffersTheDisplacedMessagesLastFirstUntilTheLineShowsThem) {
    host::Host h;
    run_frames(h, {
        {"nothing displaced", 12, 0, 0},
        {"12 pushed aside by 5", 5, 12, 12},
        {"the line released cmod1; 12 still offered", 5, 0, 12},
        {"5 pushed aside by 3", 3, 5, 5},
        {"released", 3, 0, 5},
        {"3 cleared: the line took 5, so 12 is next", 5, 0, 12},
        {"5 cleared: the line took 12", 12, 0, 0},
        {"and nothing is left", 12, 0, 0},
    });
}

TEST(Handover, OffLeavesCmessage2ToWhoeverSetsIt) {
    host::Host h;
    h.hand_over_messages(false);
    h.cell("cmessage2") = 7;
    run_frames(h, {{"a displaced message is not offered", 5, 12, 7}, {"nor later", 5, 0, 7}});
    h.hand_over_messages(true);
    run_frames(h, {{"on again, it offers what cmod1 holds", 5, 12, 12}});
}

}  // namespace
