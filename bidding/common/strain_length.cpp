#include "bidding/common/strain_length.h"

#include "core/hand_shape.h"

namespace kestrix {

i32 StrainLength(WideChar strain, i32 otherwise)
{
    return IsSuitStrain(strain) ? HandSuitLen(LetterToSuit(strain)) : otherwise;
}

} // namespace kestrix
