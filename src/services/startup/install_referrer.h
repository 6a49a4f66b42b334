// Where the install came from, as the store recorded it. Registration asks for it once and passes it to the server.
#pragma once

#include "engine/scene/component.h"
#include "server/client/web_request.h"

namespace Kestrel::InstallReferrer {

// The node that the plug-in sends its answer to.
class InstallReferrerReceiver : public Component {
public:
    // Fails when `limit` seconds pass without an answer; 0 or less waits for ever.
    static Task<std::string> GetInstallReferrer(float limit);

    void OnReceive(const std::string& answer);

private:
    std::string message;
    bool isReceived = false;
};

template <class T>
concept IInstallReferrerController =
    requires(T server, RecordText text, DateTime time) { server.InsertInstallReferrerHistory(text, text, time, time); };

class InstallReferrerController : public Network::ControllerBase {
public:
    // Times are sent as "ja-JP" writes them, whatever the device's own culture.
    static constexpr std::string_view StandardCulture = "yyyy/MM/dd H:mm:ss";

    explicit InstallReferrerController(const std::string& url) : ControllerBase(url, "InstallReferrer") {}

    Task<HttpResponse> InsertInstallReferrerHistory(const RecordText& generate_id, const RecordText& referrer,
                                                    DateTime click_datetime, DateTime install_begin_datetime) const;
};
static_assert(IInstallReferrerController<InstallReferrerController>);

class InstallReferrerManager {
public:
    struct Answer {
        std::string referrer;  // empty when there is none
        DateTime click_datetime, install_begin_datetime;
    };

    explicit InstallReferrerManager(const std::string& url) : installReferrerController(url) {}

    static Task<Answer> GetInstallReferrer(float limit);
    Task<HttpResponse> InsertInstallReferrer(const RecordText& generate_id, const RecordText& referrer,
                                             DateTime click_datetime, DateTime install_begin_datetime) const {
        return installReferrerController.InsertInstallReferrerHistory(generate_id, referrer, click_datetime,
                                                                      install_begin_datetime);
    }
    static DateTime ToDateTime(double epochSeconds) { return DateTime::FromUnixSeconds(0).AddSeconds(epochSeconds); }

private:
    InstallReferrerController installReferrerController;
};

}  // namespace Kestrel::InstallReferrer
