# What a publisher sets when building the game: cmake --preset release -DOPTION=value
# quorvi_setting(OPTION kConstant "default" "Purpose.")

quorvi_setting(QUORVI_VERSION kVersion "${PROJECT_VERSION}" "The version that the programs report.")
quorvi_setting(QUORVI_FILE_PASS_PHRASE kFilePassPhrase "wop@lug&tekmo]##$fa"
               "Keys saves and binary records. Saves made under one pass phrase cannot be read under another.")
quorvi_setting(QUORVI_TIME_SERVICE_ADDRESS kTimeServiceAddress "" "The web time service; empty for the system's clock.")
quorvi_setting(QUORVI_STORE_ADDRESS kStoreAddress "" "The store page that a forced update opens, unless the content server names one.")
quorvi_setting(QUORVI_CONTENT_SERVER_ADDRESS kContentServerAddress ""
               "The folder on the web that holds gifts, coupons, leagues and patches; empty for the built-in files.")
quorvi_setting(QUORVI_SUPPORT_ADDRESS kSupportAddress "" "Where players write for help: a mailto: or https: link. An empty link opens nothing.")
quorvi_setting(QUORVI_SOCIAL_PAGE_ADDRESS kSocialPageAddress "" "The game's social page.")
quorvi_setting(QUORVI_TRANSLATION_HELP_ADDRESS kTranslationHelpAddress "" "Where players can help with translations.")
quorvi_setting(QUORVI_OTHER_GAME_ADDRESS kOtherGameAddress "" "The store page of the game that the campsite points to.")
