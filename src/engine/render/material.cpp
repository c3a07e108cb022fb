/*
 * Find scans the properties in order, so the first of two with one name wins, and none gives null.
 */
#include "engine/render/material.h"

namespace engine {

const Material& Material::Plain() {
  static const Material plain{.name = "Plain"};
  return plain;
}

const PropertyValue* Material::Find(std::string_view property) const {
  for (const MaterialProperty& candidate : properties) {
    if (candidate.name == property) return &candidate.value;
  }
  return nullptr;
}

}  // namespace engine
