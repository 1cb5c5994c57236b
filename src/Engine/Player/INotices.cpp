/*
 * Fetches the interface's INotices from its port on every call instead of keeping it, so an
 * interface that appears or goes away is taken into account from the next call on.
 */
#include "Engine/Player/INotices.h"

#include "Platform/Scene/Port.h"

namespace Notices {

void Show(const std::string& text, float delay) {
    if (const Ref<INotices> notices = Port<INotices>::Get()) notices->Show(text, delay);
}

void ShowCreditsChange(int change) {
    if (const Ref<INotices> notices = Port<INotices>::Get()) notices->ShowCreditsChange(change);
}

void Clear() {
    if (const Ref<INotices> notices = Port<INotices>::Get()) notices->Clear();
}

void SetShown(bool shown) {
    if (const Ref<INotices> notices = Port<INotices>::Get()) notices->SetShown(shown);
}

}  // namespace Notices
