// Qt WebEngine's own library frees one of its objects as a smaller type than it
// allocated (inside the page's web contents, on teardown). That is not ours to
// mend, so this test program, the only one that loads the engine, leaves the
// size check of deletes off; every other check stays on.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
