// The user directory of a page: a file system in memory over IndexedDB. It is mounted and
// loaded before the game starts (a run dependency holds main back), and the game calls
// Module.nacreSaveUserFiles after every save that landed; copies run one at a time, and saves
// made during one are copied by the next.
(function () {
  var saving = false;
  var again = false;

  Module.preRun = Module.preRun || [];
  if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
  Module.preRun.push(function () {
    var dir = Module.nacreUserDir;
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    addRunDependency('nacre-user-files');
    FS.syncfs(true, function (error) {
      if (error) console.warn('nacre: the saved files could not be read: ' + error);
      removeRunDependency('nacre-user-files');
    });
  });

  Module.nacreSaveUserFiles = function () {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('nacre: the saved files could not be stored: ' + error);
      if (again) {
        again = false;
        Module.nacreSaveUserFiles();
      }
    });
  };

  // True while a copy to IndexedDB is running or due.
  Module.nacreSavingUserFiles = function () {
    return saving || again;
  };
})();
