// The singleton suit the declaring side's lead rules would lead for
// partner (ChosenSuit) is one of the suit-lead finders.
#pragma once

#include "play/predicates/suit_lead_primitives.h"
