/*
 * Appends the given fields and actions to the described type, in call order, and returns the
 * schema for chaining.
 */
#include "Platform/Content/Schema.h"

SchemaBase& SchemaBase::AddFields(std::initializer_list<FieldInfo> fields) {
    type.Fields.insert(type.Fields.end(), fields);
    return *this;
}

SchemaBase& SchemaBase::AddActions(std::initializer_list<ActionInfo> actions) {
    type.Actions.insert(type.Actions.end(), actions);
    return *this;
}
