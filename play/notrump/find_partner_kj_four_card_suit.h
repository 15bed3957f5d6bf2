#pragma once

namespace kestrix {

// Partner's four cards headed by the king second and the jack third over
// the seat to play's short holding, the suit untouched with its queen and
// ten out. The test also asks for partner's third place to be empty, so
// no holding passes it. On a find: ChosenSuit, PlanLeadF and the
// declaring side's lead plan (suit and seat to play). CurSuit restored.
bool FindPartnerKJFourCardSuit();

} // namespace kestrix
