// The browser's side of the web backend's warning boxes: a dialog in the page with the caption, the text and OK.
mergeInto(LibraryManager.library, {
  // The program waits until the dialog is dismissed.
  WebPageShowDialog: function(caption, text) {
    var captionText = UTF8ToString(caption), bodyText = UTF8ToString(text);
    return Asyncify.handleSleep(function(wakeUp) {
      if (Module['onWarningBox']) Module['onWarningBox'](captionText, bodyText);
      var dialog = document.createElement('div');
      dialog.className = 'wg-dialog';
      dialog.setAttribute('role', 'alertdialog');
      var title = document.createElement('div');
      title.className = 'wg-dialog-caption';
      title.textContent = captionText;
      var body = document.createElement('div');
      body.className = 'wg-dialog-text';
      body.textContent = bodyText;
      var ok = document.createElement('button');
      ok.textContent = 'OK';
      ok.addEventListener('click', function() { dialog.remove(); wakeUp(1); });
      dialog.appendChild(title);
      dialog.appendChild(body);
      dialog.appendChild(ok);
      document.body.appendChild(dialog);
      ok.focus();
    });
  },
});
