#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"

// What the game would ask of the outside world on a phone. Each service is a small interface with a local
// implementation that only records what it was asked; nothing opens a socket.
namespace engine {

struct AnalyticsEvent {
  std::string name;
  std::map<std::string, std::variant<int, float, std::string>> parameters{};
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Report(AnalyticsEvent event) = 0;
};

class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

// The app store's own prompt for a review.
class ReviewService {
 public:
  struct Operation {
    bool done = false;
    std::string error;  // the store's name for it; empty on success
    std::string ticket;
  };

  virtual ~ReviewService() = default;
  virtual std::shared_ptr<const Operation> RequestFlow() = 0;
  virtual std::shared_ptr<const Operation> LaunchFlow(const std::string& ticket) = 0;
};

enum class AdFormat { Interstitial, Rewarded };
enum class AdEvent { Loaded, LoadFailed, DisplayFailed, Rewarded, Hidden };

struct AdBanner {
  std::string unit;
  std::string placement;
  bool refreshes = false;
  bool transparent = false;
  std::map<std::string, std::string> parameters{};
};

class AdService {
 public:
  Signal<> Initialized;
  Signal<AdFormat, AdEvent> Happened;

  virtual ~AdService() = default;
  virtual void Initialize(const std::string& key, bool ageRestricted) = 0;
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;
  virtual void ShowBanner(const AdBanner& banner) = 0;
  virtual void RemoveBanner(const std::string& unit) = 0;
};

// All four, locally. It has an ad ready only when told so, and what becomes of an ad is for a test to raise.
class LocalServices final : public AnalyticsService, public SocialService, public ReviewService, public AdService {
 public:
  std::vector<AnalyticsEvent> events;
  std::vector<std::string> requests;  // of the other services; each is logged as information too
  std::string reviewError;
  bool adsReady = false;

  static LocalServices& Current();

 private:
  void Report(AnalyticsEvent event) override { events.push_back(std::move(event)); }

  bool IsInitialized() const override { return socialInitialized; }
  void Initialize(std::function<void()> done) override;
  void ActivateApp() override { Record("social: activate the app"); }

  std::shared_ptr<const Operation> RequestFlow() override;
  std::shared_ptr<const Operation> LaunchFlow(const std::string& ticket) override;

  void Initialize(const std::string& key, bool ageRestricted) override;
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat) const override { return adsReady; }
  void Show(AdFormat format, const std::string& unit) override;
  void ShowBanner(const AdBanner&) override { Record("ads: show the banner"); }
  void RemoveBanner(const std::string&) override { Record("ads: remove the banner"); }

  void Record(std::string request);

  bool socialInitialized = false;
};

namespace services {

inline AnalyticsService& Analytics() { return LocalServices::Current(); }
inline SocialService& Social() { return LocalServices::Current(); }
inline ReviewService& Reviews() { return LocalServices::Current(); }
inline AdService& Ads() { return LocalServices::Current(); }

}  // namespace services

}  // namespace engine
