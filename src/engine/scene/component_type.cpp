/*
 * Numbers classes and queries from two counters, and fills a class's table of answers by running
 * the query's test on a sample.
 */
#include "engine/scene/component_type.h"

#include "engine/core/ref.h"

namespace engine {
namespace {

size_t typeCount = 0;
size_t queryCount = 0;

}  // namespace

ComponentType::ComponentType(const std::type_info& type, uint32_t ignored)
    : name(TypeName(type)), index(typeCount++), ignoredCallbacks(ignored) {}

size_t ComponentType::NextQueryIndex() { return queryCount++; }

void ComponentType::Learn(const Query& query, const Component& sample) {
  // Covers the queries numbered so far; new slots start as Unknown.
  answers.resize(queryCount);
  answers[query.index] = query.test(sample) ? Answer::Yes : Answer::No;
}

}  // namespace engine
