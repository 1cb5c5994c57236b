#pragma once

#include "Platform/Scene/Component.h"

class MessageTemplate;
class Sector;
class Unit;

// A message in the player's inbox.
struct PlayerActiveMessage {
    static constexpr const char* PlayerEnvVar = "#player#";  // in the recipient, stands for the player's name

    int UniqueId = 0;            // below 1 until it arrives
    double EngineTimeStamp = 0;  // scenario time; 0 until it arrives
    bool AllowDelete = true;
    bool Opened = false;

    Ref<MessageTemplate> messageTemplate;  // replaces the four texts
    std::string FromText;
    std::string ToText;
    std::string SubjectText;
    std::string MessageText;

    Ref<Unit> SenderUnit;
    Ref<Sector> SenderUnitSector;
    Vector3 SenderUnitSectorPosition;
    Ref<Unit> SubjectUnit;
    Ref<Sector> SubjectUnitSector;
    Vector3 SubjectUnitSectorPosition;

    void SetSenderUnitAndPosition(Ref<Unit> unit);
    void SetSubjectUnitAndPosition(Ref<Unit> unit);

    const std::string& GetFromText() const;
    const std::string& GetToText() const;
    const std::string& GetSubjectText() const;
    const std::string& GetMessageText() const;

    // As the inbox shows them.
    std::string GetFriendlyFromText() const;
    std::string GetFriendlyToText() const;
    std::string GetFriendlySubjectText() const;
};
