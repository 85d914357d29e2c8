# What a publisher sets when building the game: cmake --preset release -DOPTION=value
# quorvi_setting(OPTION kConstant "default" "Purpose.")

quorvi_setting(QUORVI_VERSION kVersion "${PROJECT_VERSION}" "The version that the programs report.")
