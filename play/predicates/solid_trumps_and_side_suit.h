// Whether one hand of the side holds a long solid trump suit and a solid
// side suit as well.
#pragma once

namespace kestrix {

// The leader was dealt seven or more trumps headed by the ace, king, queen
// and jack (the jack fourth), or partner holds them now; and in some side
// suit the leader's dealt fifth card or partner's fifth card now is the ten
// (the suit headed by the five top honours). Writes nothing.
bool SolidTrumpsAndSideSuit();

} // namespace kestrix
