# The layers of the code base and the folders each may include: a file may
# include its own folder's headers and those of the folders listed for its
# folder. The build gives each layer library an include root with exactly these
# folders, and CheckLayerIncludes.cmake checks every file against this table.

# The headless core, lowest first: each layer builds on the one before it.
set(ZARNEX_CORE_LAYERS model io framework plan handlers)

set(ZARNEX_INCLUDES_model model)
set(ZARNEX_INCLUDES_io ${ZARNEX_INCLUDES_model} io)
set(ZARNEX_INCLUDES_framework ${ZARNEX_INCLUDES_io} framework)
set(ZARNEX_INCLUDES_plan ${ZARNEX_INCLUDES_framework} plan)
set(ZARNEX_INCLUDES_handlers ${ZARNEX_INCLUDES_plan} handlers)

# On top of the core: the batch runner, and the window layers (view on the
# core, app on view).
set(ZARNEX_INCLUDES_cli ${ZARNEX_INCLUDES_handlers} cli)
set(ZARNEX_INCLUDES_view ${ZARNEX_INCLUDES_handlers} view)
set(ZARNEX_INCLUDES_app ${ZARNEX_INCLUDES_view} app)

set(ZARNEX_LAYERED_FOLDERS ${ZARNEX_CORE_LAYERS} cli view app)
# Folders that may include any folder.
set(ZARNEX_FREE_FOLDERS tests bench fuzz)
