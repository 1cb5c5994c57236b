/*
 * Registers the message's id and its four texts with the schema.
 */
#include "Engine/Messages/MessageTemplate.h"

DESCRIBE(MessageTemplate) {
    schema.Fields(FIELD(UniqueId), FIELD(FromText), FIELD(ToText), FIELD(SubjectText), FIELD(MessageText));
}
