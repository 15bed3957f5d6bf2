// The last rules of the notrump responder's cascade, tried when neither the
// four-card-major group nor the five-card-suit group has decided.
#include "bidding/notrump/nt_late_rules.h"
#include "bidding/notrump/nt_responder.h"

namespace kestrix::ntr {

namespace {

// The flat invitations, the two-level rebids after a transfer and the
// answers when the opponents doubled partner's notrump come later; so does
// the competitive double after the later rules.
void FlatHandAndTransferRebids() {}
void CompetitiveDoubleAndDoubledNotrump() {}

} // namespace

At ClosingRules()
{
    if (!R.Decided) FlatHandAndTransferRebids();
    if (!R.Decided) {
        R.Strain = 'b';
        NT1ResponderLateRules(R.Decided, R.PassFlag, R.Strain);
    }
    if (!R.Decided) CompetitiveDoubleAndDoubledNotrump();
    return At::Closing;
}

} // namespace kestrix::ntr
