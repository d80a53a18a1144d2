/*
 * Detaches the member list before disposing it, so an `add` made during the walk lands in the
 * emptied group.
 */
#include "game/core/events/Disposables.h"

namespace tw {

void Disposables::add(Ptr<IDisposable> disposable) {
    _disposables.push_back(std::move(disposable));
}

void Disposables::Dispose() {
    for (const Ptr<IDisposable>& disposable : std::exchange(_disposables, {})) {
        if (disposable)
            disposable->Dispose();
    }
}

} // namespace tw
