// The registrar's side of the caution line's hand-over. The line pushes a message aside into `cmod1`
// when a newer caution takes its place, releases `cmod1` once `cmessage2` equals it, and takes
// `cmessage2` when its own message clears. The registrar keeps the displaced messages, the last one
// on top, and offers the top one as `cmessage2` until the line shows it (`cmessage1`); then it offers
// the one before, or 0. It acts at the start of each frame, before any gauge runs.
#include "host.h"

namespace host {
namespace {
constexpr size_t MOST_DISPLACED = 64;  // more than the line's 51 messages
}

void Host::offer_displaced_message() {
    if (!handover_ || !is_registered("cmod1") || !is_registered("cmessage1") || !is_registered("cmessage2"))
        return;
    int32_t displaced = cell("cmod1");
    if (displaced != 0 && (displaced_messages_.empty() || displaced_messages_.back() != displaced)) {
        if (displaced_messages_.size() == MOST_DISPLACED) displaced_messages_.erase(displaced_messages_.begin());
        displaced_messages_.push_back(displaced);
    }
    if (!displaced_messages_.empty() && cell("cmessage1") == displaced_messages_.back()) displaced_messages_.pop_back();
    cell("cmessage2") = displaced_messages_.empty() ? 0 : displaced_messages_.back();
}

}  // namespace host
