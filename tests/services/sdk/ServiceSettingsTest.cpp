/*
 * Loads the service settings from a JSON file in the fixture's folder and from an environment
 * lookup, and checks which source wins. Tests write the file, fill the environment map and call
 * Load. Values go from the defaults over the file to the environment, and a bad value leaves the
 * one before it standing with one log line to say so.
 */
#include "services/sdk/ServiceSettings.h"

#include "tests/services/ServicesFixture.h"

#include <map>

namespace reelbay {
namespace {

class Settings : public ServicesFixture {
protected:
    void WriteFile(const std::string& text) {
        // Binary mode writes the text byte for byte, as the later comparison with the file needs.
        std::ofstream out(folder / ServiceSettings::kFileName, std::ios::binary);
        out << text;
    }
    ServiceSettings Load() {
        // The lookup reads the test's own map, so the process's real environment plays no part.
        // Null means not set; the pointer stays good as long as the map entry is unchanged.
        return ServiceSettings::Load(folder, [this](const char* name) -> const char* {
            auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        });
    }
    std::map<std::string, std::string> environment;
};

TEST_F(Settings, DefaultsWithNothingSet) {
    ServiceSettings s = Load();
    EXPECT_TRUE(s.mediationAppKey.empty());
    EXPECT_TRUE(s.attributionApiKey.empty());
    EXPECT_EQ(s.consentStatus, ServiceSettings::Consent::NotRequired);
    EXPECT_TRUE(s.analyticsDependenciesAvailable);
    EXPECT_FALSE(s.adLoadsFail);
    EXPECT_FALSE(s.rewardedAdsClosedEarly);
}

TEST_F(Settings, TheFileIsReadAndTheEnvironmentWins) {
    WriteFile(R"({"mediationAppKey": "aaaaaaaaa", "attributionApiKey": "FILEKEY", "consentStatus": "required",
                 "analyticsDependencies": "missing", "adLoads": "fail", "rewardedAds": "closed"})");
    environment["REELBAY_MEDIATION_APP_KEY"] = "bbbbbbbbb";
    environment["REELBAY_CONSENT_STATUS"] = "unknown";
    ServiceSettings s = Load();
    // Set in both places, so the environment's value is taken; the attribution key is only in the
    // file and comes through from there.
    EXPECT_EQ(s.mediationAppKey, "bbbbbbbbb");
    EXPECT_EQ(s.attributionApiKey, "FILEKEY");
    EXPECT_EQ(s.consentStatus, ServiceSettings::Consent::Unknown);
    EXPECT_FALSE(s.analyticsDependenciesAvailable);
    EXPECT_TRUE(s.adLoadsFail);
    EXPECT_TRUE(s.rewardedAdsClosedEarly);
}

TEST_F(Settings, BrokenInputIsOneLineNamingItAndTheFileIsKept) {
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {R"({"consentStatus": "maybe"})",
         R"(services.json: consentStatus "maybe" is not one of required, not_required, unknown)"},
        {R"({"adLoads": 3})", "services.json: adLoads must be a string"},
        {R"({"rewardedAds": "skipped"})",
         R"(services.json: rewardedAds "skipped" is not one of watched, closed)"},
        {R"({"mediationKey": "x"})", R"(services.json: unknown setting "mediationKey")"},
        {R"({"consentStatus": )", "not JSON at byte"},
        {R"(["required"])", "expected a JSON object of strings"},
        {R"({"adLoads": 1e400})", "holds a number too large to read"},
    };
    // 1e400 is among the cases because it is valid JSON but beyond a double, whose largest value
    // is about 1.8e308.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(c.file);
        Log::Capture log;
        ServiceSettings s = Load();
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(s.consentStatus, ServiceSettings::Consent::NotRequired);
        // Loading must not rewrite or remove a file it could not use, so the user can still
        // correct it.
        std::ifstream in(folder / ServiceSettings::kFileName);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), c.file);
    }
}

TEST_F(Settings, AFifoIsRefusedWithOneLineInsteadOfBlockingTheStart) {
    // Opening a FIFO to read normally waits for a writer, and none ever comes here, so a loader
    // that simply opened it would hang this test.
    ASSERT_EQ(::mkfifo((folder / ServiceSettings::kFileName).c_str(), 0600), 0);
    Log::Capture log;
    ServiceSettings s = Load();
    EXPECT_TRUE(log.Contains("services.json: is a FIFO, not a regular file"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(s.consentStatus, ServiceSettings::Consent::NotRequired);
}

TEST_F(Settings, ABadEnvironmentValueKeepsTheFilesValue) {
    WriteFile(R"({"adLoads": "fail"})");
    environment["REELBAY_AD_LOADS"] = "sometimes";
    Log::Capture log;
    // The default is false, so true can only come from the file: the bad value did not reset the
    // setting.
    EXPECT_TRUE(Load().adLoadsFail);
    EXPECT_TRUE(log.Contains(R"(REELBAY_AD_LOADS: adLoads "sometimes" is not one of fill, fail)"));
}

} // namespace
} // namespace reelbay
