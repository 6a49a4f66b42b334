// The one dialog for connection and data errors. Outside the title, closing it goes back to the title, where the next
// login brings the game and the server into step again.
#pragma once

#include "engine/ui/text.h"
#include "foundation/dialog.h"

namespace Brightmoor::Error {

class ErrorDialog : public Component {
public:
    void Open();
    void Close();

    Ref<Dialog> dialog;
    Ref<Text> errorText;
};

class ErrorHandler : public Component {
public:
    static void ConnectionError() { Report("通信に失敗しました"); }
    static void DataConsistencyError() { Report("不正なデータを検出しました"); }
    // From now on, a flow or callback that dies of what it found in a reply (an absent record, an index or a number
    // out of range) is a data error too. It may have left a cover up or a window that cannot be closed.
    static void WatchForBadData();

    // Without it, a report is only logged.
    Ref<ErrorDialog> errorDialog;

private:
    static void Report(const char* line);

    static inline auto& instance = Static<Ref<ErrorHandler>>();
};

}  // namespace Brightmoor::Error

using Brightmoor::Error::ErrorHandler;
