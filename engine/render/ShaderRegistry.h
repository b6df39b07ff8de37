#pragma once
// The shaders Shader::Find knows, as a build lists them: a name can be taken out again (as in a
// build without that shader), for the code that must stand a missing shader.
#include <optional>
#include <string_view>

#include "engine/render/Shader.h"

namespace engine {

// Makes a shader unknown to Shader::Find from now on; its definition (to register it again with
// Shader::Register), or nothing when no shader has that name. Shaders already handed out stay.
std::optional<ShaderDefinition> UnregisterShader(std::string_view name);

}  // namespace engine
