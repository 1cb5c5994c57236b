/*
 * Links a condition to its trigger group and provides the shared numeric comparison.
 */
#include "Engine/Triggers/TriggerBase.h"

#include "Engine/Triggers/TriggerGroup.h"

DESCRIBE(TriggerBase) { schema.Fields(FIELD(Invert)); }

// The group is looked up only here, so it must already be on the object.
void TriggerBase::OnCreated() { triggerGroup = GetComponent<TriggerGroup>(); }

bool TriggerBase::Compare(ComparisonOp op, double value, double reference) {
    switch (op) {
        case ComparisonOp::Greater: return value > reference;
        case ComparisonOp::LessThan: return value < reference;
        case ComparisonOp::GreaterOrEqual: return value >= reference;
        case ComparisonOp::LessThanOrEqual: return value <= reference;
    }
    return false;
}
