#pragma once
// GLSL 3.30 core sources of the renderer's programs, by family: the mesh program
// (MeshShaderSources), the passes' own programs (PassShaderSources) and the post stack's
// (PostShaderSources).

#include "engine/gfx/detail/MeshShaderSources.h"
#include "engine/gfx/detail/PassShaderSources.h"
#include "engine/gfx/detail/PostShaderSources.h"
