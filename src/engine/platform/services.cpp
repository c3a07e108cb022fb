/*
 * Answers the social, review and ad requests on the spot, after Record has logged and kept each
 * one. The review replies come back already done, carrying whatever reviewError holds.
 */
#include "engine/platform/services.h"

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace engine {
namespace {

std::string NameOf(AdFormat format) { return format == AdFormat::Rewarded ? "a rewarded ad" : "an interstitial"; }

}  // namespace

LocalServices& LocalServices::Current() {
  static RunLocal<LocalServices> local;
  return *local;
}

void LocalServices::Initialize(std::function<void()> done) {
  Record("social: initialise");
  // Set before the callback runs, so the callback already finds the service initialised.
  socialInitialized = true;
  done();
}

std::shared_ptr<const ReviewService::Operation> LocalServices::RequestFlow() {
  Record("store: request a review");
  return std::make_shared<Operation>(true, reviewError, "local");
}

std::shared_ptr<const ReviewService::Operation> LocalServices::LaunchFlow(const std::string&) {
  Record("store: show the review prompt");
  return std::make_shared<Operation>(true, reviewError, "");
}

// The key is a secret, and stays out of the record.
void LocalServices::Initialize(const std::string&, bool) {
  Record("ads: initialise");
  Initialized.Raise();
}

// Neither Load nor Show raises Happened or changes adsReady.
void LocalServices::Load(AdFormat format, const std::string&) { Record("ads: load " + NameOf(format)); }
void LocalServices::Show(AdFormat format, const std::string&) { Record("ads: show " + NameOf(format)); }

void LocalServices::Record(std::string request) {
  // Logged first, since the move below gives the text away.
  log::Info("{}", request);
  requests.push_back(std::move(request));
}

}  // namespace engine
